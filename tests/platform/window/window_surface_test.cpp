#include "platform/window_surface.h"

#include "base/log_capture.h"
#include "platform/log_target.h"
#include "tests/platform/support/full_screen_window_test.h"
#include "tests/platform/support/screen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarn::platform {
namespace {

constexpr int presents_per_size = 3;

// A picture whose neighbouring pixels differ: a picture shown shifted, in part or not
// at all does not pass for it.
void draw_pattern(SoftwareSurface& surface) {
  const std::span<std::uint32_t> pixels = surface.buffer();
  for (std::uint32_t y = 0; y < surface.height(); ++y) {
    for (std::uint32_t x = 0; x < surface.width(); ++x) {
      pixels[std::size_t{y} * surface.width() + x] =
          (x * 13 & 0xFF) << 16 | (y * 29 & 0xFF) << 8 | ((x + y) * 7 & 0xFF);
    }
  }
}

// The buffer's top left corner of width x height pixels, row by row.
std::vector<std::uint32_t> corner(SoftwareSurface& surface, int width, int height) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    const auto row = surface.buffer().begin() + static_cast<std::ptrdiff_t>(y) * surface.width();
    pixels.insert(pixels.end(), row, row + width);
  }
  return pixels;
}

std::vector<std::string> platform_warnings(const log::LogCapture& capture) {
  std::vector<std::string> messages;
  for (const log::Record& record : capture.records(log_target, log::Level::warn)) messages.push_back(record.message);
  return messages;
}

class WindowSurface : public testing::FullScreenWindowTest {
 protected:
  // Presents until the screen's top left corner shows the buffer's; the screen's
  // corner as last read.
  std::vector<std::uint32_t> shown_corner(SoftwareSurface& surface, int width, int height) {
    const std::vector<std::uint32_t> expected = corner(surface, width, height);
    const auto present = [&] {
      Status presented = surface.present();
      EXPECT_TRUE(presented.ok()) << presented.error().message;
      return presented.ok();
    };
    return read_until_shown(present, 0, 0, width, height, [&](const std::vector<std::uint32_t>& pixels) {
      return testing::differing_pixels(pixels, expected, 0) == 0;
    });
  }
};

// The server takes no pixmap with a side over 32767 pixels, whatever memory it has,
// and answers BadAlloc as it does when short of memory.
TEST_F(WindowSurface, APictureReachesTheWindowWhetherOrNotTheServerTakesItsPixmap) {
  struct Case {
    std::uint32_t width;
    std::uint32_t height;
    bool refused;
  };
  const Case cases[] = {
      {32768, 8, true},
      {64, 48, false},  // a pixmap is tried again at the next size
      {16, 40000, true},
  };
  log::LogCapture capture;
  auto surface = create_window_surface(window_);
  ASSERT_TRUE(surface.ok()) << surface.error().message;
  std::vector<std::string> expected_warnings;
  for (const Case& size : cases) {
    SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
    ASSERT_TRUE((*surface)->resize(size.width, size.height).ok());
    draw_pattern(**surface);
    for (int present = 0; present < presents_per_size; ++present) {
      Status presented = (*surface)->present();
      EXPECT_TRUE(presented.ok()) << presented.error().message;
    }
    const int width = static_cast<int>(std::min<std::uint32_t>(size.width, 64));
    const int height = static_cast<int>(std::min<std::uint32_t>(size.height, 64));
    EXPECT_EQ(testing::differing_pixels(shown_corner(**surface, width, height), corner(**surface, width, height), 0),
              0u);
    if (size.refused) {
      expected_warnings.push_back(fmt::format(
          "Cannot make a pixmap of {}x{} pixels, the picture goes straight to the window: "
          "BadAlloc (insufficient resources for operation)",
          size.width, size.height));
    }
    EXPECT_EQ(platform_warnings(capture), expected_warnings);
  }
}

}  // namespace
}  // namespace quarn::platform
