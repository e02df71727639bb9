// The built-in face drawn by the clock renderer in an 800 x 600 window on the X
// server: once ready, the screen shows face-render's picture of the same time and
// size, at a still moment and in the middle of a turn of the seconds plate.

#include "assets/builtin_face.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"
#include "tests/core/renderer/svg/window/window_harness.h"
#include "tools/face_render/clock_picture.h"
#include "tools/face_render/clock_style.h"

#include <gtest/gtest.h>

#include <optional>

namespace quarn::testing {
namespace {

Settings settings() {
  return resolve_auto_time_format(fill_default_settings(Settings(), builtin_settings()),
                                  [] { return TimeFormat::Hours24; });
}

// face-render's picture of the built-in face at the time in a window of that size.
std::optional<gpu::Image> face_render_picture(ClockTime time, raster::PixelSize window) {
  auto style = face_render::clock_style(builtin_face_text(), settings(), time);
  EXPECT_TRUE(style.ok()) << style.error().message;
  if (!style.ok()) return std::nullopt;
  auto picture = face_render::draw_clock_pixels(*style, time, window);
  EXPECT_TRUE(picture.ok()) << picture.error().message;
  if (!picture.ok()) return std::nullopt;
  return std::move(picture).value();
}

struct ScreenCase {
  const char* name;
  ClockTime time;
};

class BuiltinFaceOnScreen : public ClockWindowTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BuiltinFaceOnScreen, ShowsFaceRendersPicture) {
  const ClockTime time = GetParam().time;
  const std::optional<gpu::Image> picture = face_render_picture(time, {width, height});
  ASSERT_TRUE(picture.has_value());

  std::unique_ptr<SvgRenderer> renderer = ready_renderer(builtin_face_text());
  ASSERT_NE(renderer, nullptr);
  EXPECT_GE(loading_frames(), 1u) << "loading frames are drawn while the preview is prepared";
  ASSERT_TRUE(settle(*renderer, time));
  EXPECT_TRUE(shows(*renderer, time, *picture, 2, 0));
}

INSTANTIATE_TEST_SUITE_P(Times, BuiltinFaceOnScreen,
                         ::testing::Values(ScreenCase{"Still", {10, 8, 30, 600}},
                                           ScreenCase{"SecondsPlateTurning", {10, 8, 31, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

using ResizedWindow = ClockWindowTest;

TEST_F(ResizedWindow, ShowsTheClockAtTheNewSize) {
  constexpr ClockTime time{10, 8, 30, 600};
  const std::optional<gpu::Image> picture = face_render_picture(time, {1024, 768});
  ASSERT_TRUE(picture.has_value());
  std::unique_ptr<SvgRenderer> renderer = ready_renderer(builtin_face_text());
  ASSERT_NE(renderer, nullptr);
  ASSERT_TRUE(settle(*renderer, time));

  resize_window(1024, 768);
  renderer->resize(1024, 768);
  ASSERT_TRUE(settle(*renderer, time));
  EXPECT_TRUE(shows(*renderer, time, *picture, 2, 0));
}

}  // namespace
}  // namespace quarn::testing
