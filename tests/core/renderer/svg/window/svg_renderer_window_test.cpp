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

namespace quarn::testing {
namespace {

struct ScreenCase {
  const char* name;
  ClockTime time;
};

class BuiltinFaceOnScreen : public ClockWindowTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BuiltinFaceOnScreen, ShowsFaceRendersPicture) {
  const ClockTime time = GetParam().time;
  const Settings settings = resolve_auto_time_format(fill_default_settings(Settings(), builtin_settings()),
                                                     [] { return TimeFormat::Hours24; });
  auto style = face_render::clock_style(builtin_face_text(), settings, time);
  ASSERT_TRUE(style.ok()) << style.error().message;
  auto picture = face_render::draw_clock_pixels(*style, time, {width, height});
  ASSERT_TRUE(picture.ok()) << picture.error().message;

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

}  // namespace
}  // namespace quarn::testing
