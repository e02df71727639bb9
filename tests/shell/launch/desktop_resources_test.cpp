/*
 * Checks the desktop assets. Each icon PNG's header gives a square of the listed size, and the
 * desktop entry has Name, Exec and Icon lines for the screensaver.
 */
#include "shell/launch/shell_constants.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quarn::shell {
namespace {

// Width and height from a PNG's header chunk.
std::pair<std::uint32_t, std::uint32_t> png_size(const std::string& bytes) {
  // Reads a big-endian 32-bit word at `at`. bytes.at throws if the file is too short.
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
  };
  // Bytes 1 to 3 of the signature spell PNG. The IHDR type sits at byte 12, the width at 16 and
  // the height at 20.
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_EQ(bytes.substr(12, 4), "IHDR");
  return {word(16), word(20)};
}

TEST(DesktopResources, TheIconComesInSixSquareSizes) {
  for (const std::uint32_t size : {16u, 24u, 32u, 48u, 64u, 256u}) {
    const std::string bytes = testing::read_file("assets/desktop/vantrel-quarn-" + std::to_string(size) + ".png");
    EXPECT_EQ(png_size(bytes), std::pair(size, size));
  }
}

TEST(DesktopResources, TheDesktopEntryNamesTheScreensaver) {
  const std::string entry = testing::read_file("assets/desktop/vantrel-quarn.desktop");
  // Each key is searched with a newline on both sides, so it must be a whole line that is neither
  // the first line nor unterminated.
  EXPECT_NE(entry.find("\nName=" + std::string(display_name) + "\n"), std::string::npos);
  EXPECT_NE(entry.find("\nExec=vantrel-quarn\n"), std::string::npos);
  EXPECT_NE(entry.find("\nIcon=vantrel-quarn\n"), std::string::npos);
}

}  // namespace
}  // namespace quarn::shell
