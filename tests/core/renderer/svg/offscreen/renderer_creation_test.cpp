// Renderer creation: the face is checked before any GPU object is made, and what a
// face without clock elements draws.

#include "assets/builtin_face.h"
#include "base/log.h"
#include "base/log_capture.h"
#include "core/renderer/svg/log_target.h"
#include "tests/core/renderer/svg/offscreen/renderer_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarn::testing {
namespace {

// Checks that create_svg_renderer rejects a broken face before it calls the GPU set-up, passes on
// a failed set-up with its kind and message, and draws a face without clock elements as a still
// picture plus the badge. broken_face fails because its metadata holds a tag the parser does not
// know. The GPU is supplied as a FrameGpuSetUp callable, so the first tests can count calls and
// fail without any GPU. The last two tests go through ready_renderer and read pixels back from the
// offscreen target.
constexpr std::string_view broken_face =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<metadata><vantrel><bogus id="z"/></vantrel></metadata>
<rect width="100" height="100" fill="#00ff00"/>
</svg>
)";

// Each instance supplies one GPU failure kind, and its name becomes the suffix of the test's name.
struct CreationCase {
  const char* name;
  RendererErrorKind gpu_failure;
};

class BrokenFace : public ::testing::TestWithParam<CreationCase> {};

TEST_P(BrokenFace, IsFatalWithTheParsersListBeforeTheGpuIsAskedFor) {
  int gpu_asked = 0;
  // Counts its calls and returns a failure of the instance's kind. With the broken face it must
  // never run.
  const FrameGpuSetUp no_gpu = [&]() -> Result<FrameGpu, RendererError> {
    ++gpu_asked;
    return fail_with(RendererError{GetParam().gpu_failure, "Failed to find adapter: none"});
  };
  auto pending = create_svg_renderer(broken_face, test_settings(), no_gpu);
  ASSERT_FALSE(pending.ok());
  EXPECT_EQ(pending.error().kind, RendererErrorKind::Fatal);
  EXPECT_EQ(pending.error().message, "Errors in the clock metadata:\n<bogus id=\"z\">: unknown tag");
  EXPECT_EQ(gpu_asked, 0);
}

// Both a NoGpu and a Fatal set-up failure must leave the face's error Fatal, so the GPU's kind
// never replaces it.
INSTANTIATE_TEST_SUITE_P(Gpus, BrokenFace,
                         ::testing::Values(CreationCase{"NoAdapter", RendererErrorKind::NoGpu},
                                           CreationCase{"RefusedDevice", RendererErrorKind::Fatal}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RendererCreation, AFailedGpuSetUpIsPassedOnWithItsKind) {
  const FrameGpuSetUp no_gpu = []() -> Result<FrameGpu, RendererError> {
    return fail_with(RendererError{RendererErrorKind::NoGpu, "Failed to find adapter: none"});
  };
  // With a valid face the set-up is called, and its error comes back unchanged in both kind and
  // message.
  auto pending = create_svg_renderer(builtin_face_text(), test_settings(), no_gpu);
  ASSERT_FALSE(pending.ok());
  EXPECT_EQ(pending.error().kind, RendererErrorKind::NoGpu);
  EXPECT_EQ(pending.error().message, "Failed to find adapter: none");
}

TEST(RendererCreation, AFaceWithoutClockElementsDrawsAsAStillPictureAndTheBadge) {
  // The capture starts before creation, so the info record logged while the face is read is kept.
  log::LogCapture capture;
  ManualClock clock;
  std::optional<OffscreenRenderer> offscreen = ready_renderer(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect width="100" height="100" fill="#00ff00"/>
</svg>
)",
      800, 600, clock);
  ASSERT_TRUE(offscreen.has_value());
  const auto records = capture.records(svg_renderer_log_target, log::Level::info);
  EXPECT_TRUE(std::ranges::any_of(records, [](const log::Record& record) {
    return record.message == "No clock elements found in metadata - rendering as static SVG";
  }));
  // The target presented at least one frame while the preview was being prepared.
  EXPECT_GE(offscreen->loading_frames, 1u);
  SvgRenderer& renderer = *offscreen->renderer;
  EXPECT_EQ(renderer.layer_count(), 1u);
  EXPECT_EQ(renderer.element_renderer_count(), 1u) << "the badge alone";
  ASSERT_TRUE(settle(renderer, {12, 0, 0, 0}, clock));
  const gpu::Image frame = read_frame(*offscreen);
  // The green square fills the box around the centre of the 800 x 600 window: full green and no
  // red there.
  const auto middle = frame.pixel(400, 300);
  EXPECT_EQ(middle[1], 255);
  EXPECT_EQ(middle[0], 0);
  const auto corner = frame.pixel(5, 5);
  EXPECT_EQ(corner[1], 0) << "the background is black outside the box";
}

TEST(RendererCreation, TheBackgroundColourClearsTheWindow) {
  ManualClock clock;
  Settings settings = test_settings();
  // The colour comes from the settings, not from the face, and is expected in the corner outside
  // the box.
  settings.insert("backgroundcolor", SettingValue::from_color({0x33, 0x66, 0x99}));
  std::optional<OffscreenRenderer> offscreen = ready_renderer(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect width="100" height="100" fill="#00ff00"/>
</svg>
)",
      800, 600, clock, settings);
  ASSERT_TRUE(offscreen.has_value());
  ASSERT_TRUE(settle(*offscreen->renderer, {12, 0, 0, 0}, clock));
  const auto corner = read_frame(*offscreen).pixel(5, 5);
  EXPECT_EQ(corner[0], 0x33);
  EXPECT_EQ(corner[1], 0x66);
  EXPECT_EQ(corner[2], 0x99);
}

}  // namespace
}  // namespace quarn::testing
