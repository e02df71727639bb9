/*
 * Pins the launch constants, including the embedded face's size in bytes. Checks that
 * build_user_settings layers command-line overrides over stored values and defaults. Checks that
 * exit_code turns a status into 0 or into 1 plus an "Error:" line.
 */
#include "shell/launch/exit_status.h"
#include "shell/launch/shell_constants.h"
#include "shell/launch/user_settings.h"

#include "base/log_capture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace quarn::shell {
namespace {

TEST(ShellConstants, NameVersionAndFace) {
  EXPECT_EQ(product_name, "Quarn");
  EXPECT_EQ(product_version(), "2.9.0-2");
  EXPECT_EQ(display_name, "Vantrel - Quarn");
  EXPECT_FALSE(notice_line.empty());
  EXPECT_EQ(notice_line.find('\n'), std::string_view::npos);
  EXPECT_EQ(update_interval_ms, 1000u);
  EXPECT_EQ(builtin_face().size(), 496'744u);
}

// Size comes from the override (75 over the stored 60), wave from the store, and seconds and
// background colour from the defaults. The time format comes from the callback.
TEST(BuildUserSettings, OverridesWinOverStoredValuesAndDefaultsFillTheRest) {
  Settings stored;
  stored.insert("size", SettingValue::from_number(60));
  stored.insert("wave", SettingValue::from_boolean(true));
  const std::vector<std::string> arguments{"--size", "75"};
  int asked = 0;
  // The counter shows the system time format is asked for exactly once.
  const Settings settings = build_user_settings(stored, arguments, [&] {
    ++asked;
    return TimeFormat::Hours12;
  });
  EXPECT_EQ(settings.integer("size"), 75);
  EXPECT_EQ(settings.boolean("wave"), true);
  EXPECT_EQ(settings.boolean("seconds"), true);
  EXPECT_EQ(settings.color("backgroundcolor"), (Rgb{0, 0, 0}));
  EXPECT_EQ(settings.time_format("timeformat"), TimeFormat::Hours12);
  EXPECT_EQ(asked, 1);
  // Five entries means nothing beyond the five checked keys was added.
  EXPECT_EQ(settings.size(), 5u);
}

// Output goes to a temporary file instead of stderr so it can be read back. The success status
// writes nothing, so the file ends up holding only the error line.
TEST(ExitStatus, AnErrorWritesItsLineAndGivesOne) {
  const testing::TempDir folder;
  const auto path = folder.path() / "stderr";
  std::FILE* output = std::fopen(path.c_str(), "w");
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(exit_code(Status{}, output), 0);
  EXPECT_EQ(exit_code(fail("Unsupported file format: face.txt. Supported: .svg, .swf, .json"), output), 1);
  // Closing flushes the stream before the file is read.
  std::fclose(output);
  EXPECT_EQ(testing::read_file(path), "Error: Unsupported file format: face.txt. Supported: .svg, .swf, .json\n");
}

}  // namespace
}  // namespace quarn::shell
