/*
 * Shows the message renderer's picture on a full-screen window and reads the screen back to find
 * where the logo and title land. It checks that resizing to the same size or to zero keeps the
 * same picture buffer and screen. It also checks that creation is fatal for a window without an
 * X11 display. Positions are absolute screen pixels, which is why SetUp requires a 1920 x 1080
 * screen.
 */
#include "core/renderer/message/message_renderer.h"

#include "tests/platform/support/full_screen_window_test.h"
#include "tests/platform/support/screen.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

// The bounds of the pixels that are not black in a rectangle of the screen.
struct Box {
  int left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1 when all black
};

// pixels is a row-major rectangle whose top-left screen pixel is (x0, y0): with width 320, index
// 645 is (x0 + 5, y0 + 2). Only an exact 0 counts as black, with no tolerance.
Box non_black_box(const std::vector<std::uint32_t>& pixels, int x0, int y0, int width) {
  Box box;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] == 0) continue;
    const int x = x0 + static_cast<int>(i % static_cast<std::size_t>(width));
    const int y = y0 + static_cast<int>(i / static_cast<std::size_t>(width));
    if (box.left < 0 || x < box.left) box.left = x;
    if (box.top < 0 || y < box.top) box.top = y;
    box.right = std::max(box.right, x);
    box.bottom = std::max(box.bottom, y);
  }
  return box;
}

// Each of the three colour bytes must be above 0xB0, so dark or strongly tinted pixels do not
// count as light.
bool is_light(std::uint32_t rgb) { return (rgb >> 16 & 0xFF) > 0xB0 && (rgb >> 8 & 0xFF) > 0xB0 && (rgb & 0xFF) > 0xB0; }

class MessageWindow : public testing::FullScreenWindowTest {
 protected:
  void SetUp() override {
    FullScreenWindowTest::SetUp();
    ASSERT_EQ(x_.screen_size(), (std::pair<std::uint32_t, std::uint32_t>{1920, 1080}))
        << "the test needs a screen of 1920 x 1080";
  }

  // Shows the message until the screen's rectangle holds some of it.
  std::vector<std::uint32_t> shown(MessageRenderer& renderer, int x, int y, int width, int height) {
    // render is called with a default ClockTime on every try; show always reports success, so the
    // pixel check alone decides when to stop.
    const auto show = [&] {
      renderer.render(ClockTime{});
      return true;
    };
    return read_until_shown(show, x, y, width, height, [&](const std::vector<std::uint32_t>& pixels) {
      return non_black_box(pixels, x, y, width).left >= 0;
    });
  }
};

TEST_F(MessageWindow, ShowsTheLogoAboveTheCentreLineAndTheTitleBelowIt) {
  auto renderer = create_message_renderer(window_);
  ASSERT_TRUE(renderer.ok()) << renderer.error().message;
  EXPECT_EQ((*renderer)->size(), (WindowSize{1920, 1080}));

  // The logo's opaque pixels lie inside (852, 324)-(1068, 540) and fill most of it.
  const std::vector<std::uint32_t> logo_area = shown(**renderer, 800, 280, 320, 300);
  // The box from 852 to 1067 across is 216 pixels wide and centred on 960; its bottom at 539 sits
  // just above the centre line at 540. Each edge may lie up to 8 pixels inside these bounds.
  const Box logo = non_black_box(logo_area, 800, 280, 320);
  EXPECT_GE(logo.left, 852);
  EXPECT_LE(logo.left, 860);
  EXPECT_LE(logo.right, 1067);
  EXPECT_GE(logo.right, 1059);
  EXPECT_GE(logo.top, 324);
  EXPECT_LE(logo.top, 332);
  EXPECT_LE(logo.bottom, 539);
  EXPECT_GE(logo.bottom, 531);

  // Light letters stand on the title's baseline near y 616.
  const std::vector<std::uint32_t> title = testing::screen_pixels(560, 606, 800, 10);
  // A strip 10 rows high from y 606 and 800 pixels wide from x 560 needs only one light pixel to
  // pass.
  EXPECT_TRUE(std::any_of(title.begin(), title.end(), is_light));
}

TEST_F(MessageWindow, TheSameSizeOrNoSizeRedrawsNothing) {
  auto renderer = create_message_renderer(window_);
  ASSERT_TRUE(renderer.ok()) << renderer.error().message;
  const std::vector<std::uint32_t> before = shown(**renderer, 800, 280, 320, 460);
  // The address of the picture's first pixel is kept to show that neither resize replaced the
  // buffer.
  const std::uint32_t* picture = (*renderer)->pixels().data();
  (*renderer)->resize(1920, 1080);
  (*renderer)->resize(0, 0);
  EXPECT_EQ((*renderer)->pixels().data(), picture);
  // The screen rectangle must match the earlier reading pixel for pixel.
  EXPECT_EQ(shown(**renderer, 800, 280, 320, 460), before);
}

TEST(MessageRendererCreation, ASurfaceThatCannotBeMadeIsFatal) {
  class NoWindow final : public ClockWindow {
   public:
    // The window handle is set but the display handle is empty, and that empty display is what
    // makes surface creation fail.
    Result<NativeWindowHandle> native_window_handle() const override { return NativeWindowHandle{42}; }
    NativeDisplayHandle native_display_handle() const override { return {}; }
    WindowSize inner_size() const override { return {640, 480}; }
  };
  auto renderer = create_message_renderer(std::make_shared<NoWindow>());
  ASSERT_FALSE(renderer.ok());
  EXPECT_EQ(renderer.error().kind, RendererErrorKind::Fatal);
  EXPECT_EQ(renderer.error().message, "Failed to create the drawing surface: the window has no X11 display");
}

}  // namespace
}  // namespace quarn
