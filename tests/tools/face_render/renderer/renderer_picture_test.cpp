// face-render's picture is the clock renderer's frame: the built-in face drawn by the
// renderer, once ready and at full size, matches the tool's picture of the same time
// and window, at a still moment and in the middle of a turn of the seconds plate.

#include "assets/builtin_face.h"
#include "tests/core/renderer/svg/offscreen/renderer_harness.h"
#include "tools/face_render/clock_picture.h"
#include "tools/face_render/clock_style.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quarn::testing {
namespace {

constexpr raster::PixelSize window{800, 600};

struct PictureCase {
  const char* name;
  ClockTime time;
};

class RendererPicture : public ::testing::TestWithParam<PictureCase> {};

// The pixels whose channels differ by more than `tolerance`.
std::size_t differing(const gpu::Image& a, const gpu::Image& b, int tolerance) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) count += std::abs(a.rgba[i] - b.rgba[i]) > tolerance;
  return count;
}

TEST_P(RendererPicture, MatchesFaceRender) {
  const ClockTime time = GetParam().time;
  auto style = face_render::clock_style(builtin_face_text(), test_settings(), time);
  ASSERT_TRUE(style.ok()) << style.error().message;
  auto picture = face_render::draw_clock_pixels(*style, time, window);
  ASSERT_TRUE(picture.ok()) << picture.error().message;

  ManualClock clock;
  std::optional<OffscreenRenderer> offscreen = ready_renderer(builtin_face_text(), window.width, window.height, clock);
  ASSERT_TRUE(offscreen.has_value());
  EXPECT_GE(offscreen->loading_frames, 1u) << "loading frames are drawn while the preview is prepared";
  ASSERT_TRUE(settle(*offscreen->renderer, time, clock));
  const gpu::Image frame = read_frame(*offscreen);

  ASSERT_EQ(frame.width, picture->width);
  ASSERT_EQ(frame.height, picture->height);
  EXPECT_EQ(differing(frame, *picture, 2), 0u);
}

INSTANTIATE_TEST_SUITE_P(Times, RendererPicture,
                         ::testing::Values(PictureCase{"Still", {10, 8, 30, 600}},
                                           PictureCase{"SecondsPlateTurning", {10, 8, 31, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarn::testing
