/*
 * Checks that a rotate renderer finds its group in an SVG scene, turns it clockwise by the angle
 * its formula gives, and draws the result on the GPU. Each test builds an ElementScene, runs
 * prepare, then draws. A failed prepare must leave nothing drawn.
 */
#include "core/renderer/svg/element/rotate_renderer.h"
#include "tests/core/renderer/svg/element/offscreen/element_scene.h"

namespace quarn::element::testing {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel clear{0, 0, 0, 0};

// Wraps one rotate transform for the group "hand", with the angle formula and an optional centre
// in drawing units; the third field stays empty.
ClockElement hand(std::string_view angle, std::optional<DrawingPoint> center) {
  return {"hand", {ElementTransform::Rotate{formula(angle), center, std::nullopt}}};
}

using RotateRendererTest = gpu::testing::GpuTest;

TEST_F(RotateRendererTest, TurnsTheGroupClockwiseAboutItsCentre) {
  // A square 100 units above the centre (300, 150) of a 600 x 600 drawing; turned by
  // 90 degrees it lies 100 units to the right of the centre.
  const std::string text =
      svg(600, 600, R"(<g id="hand"><rect x="290" y="40" width="20" height="20" fill="red"/></g>)");
  ElementScene scene(gpu(), text, 600, 600);
  RotateRenderer renderer(hand("90", DrawingPoint{300, 150}));
  const Status prepared = renderer.prepare(scene.context());
  ASSERT_TRUE(prepared.ok()) << prepared.error().message;
  // The pivot is the centre as a fraction of the drawing: 300 / 600 = 0.5 and 150 / 600 = 0.25.
  EXPECT_EQ(renderer.pivot_point(), (std::array{0.5f, 0.25f}));
  ElementRenderer* renderers[] = {&renderer};
  const gpu::Image image = scene.draw(renderers);
  // The square's centre (300, 50) turned a quarter clockwise about (300, 150) lands at (400, 150),
  // and (392, 142) still lies inside the 20 x 20 square there. The old place and the mirror place
  // on the left must both stay empty.
  EXPECT_TRUE(gpu::testing::pixel_near(image, 400, 150, red));
  EXPECT_TRUE(gpu::testing::pixel_near(image, 392, 142, red));
  EXPECT_TRUE(gpu::testing::pixel_near(image, 300, 50, clear));
  EXPECT_TRUE(gpu::testing::pixel_near(image, 200, 150, clear));
}

TEST_F(RotateRendererTest, WithoutACentreItTurnsAboutTheMiddle) {
  const std::string text =
      svg(600, 600, R"(<g id="hand"><rect x="290" y="90" width="20" height="20" fill="red"/></g>)");
  ElementScene scene(gpu(), text, 600, 600);
  // With no centre given, the pivot is the middle (300, 300) of the 600 x 600 drawing, and the
  // angle grows by 6 degrees per second.
  RotateRenderer renderer(hand("$second * 6", std::nullopt));
  ASSERT_TRUE(renderer.prepare(scene.context()).ok());
  ElementRenderer* renderers[] = {&renderer};
  // 15 seconds: a quarter turn, from 200 above the middle to 200 right of it.
  const gpu::Image image = scene.draw(renderers, ClockTime{0, 0, 15, 0});
  EXPECT_TRUE(gpu::testing::pixel_near(image, 500, 300, red));
  EXPECT_TRUE(gpu::testing::pixel_near(image, 300, 100, clear));
}

TEST_F(RotateRendererTest, AGroupThatIsMissingFailsAndDrawsNothing) {
  ElementScene scene(gpu(), svg(60, 60, R"(<g id="other"><rect width="60" height="60"/></g>)"), 60, 60);
  RotateRenderer renderer(hand("0", std::nullopt));
  const Status prepared = renderer.prepare(scene.context());
  ASSERT_FALSE(prepared.ok());
  EXPECT_EQ(prepared.error().message, "Element 'hand' not found in SVG");
  ElementRenderer* renderers[] = {&renderer};
  // After the failed prepare, the middle of the 60 x 60 image stays transparent, although the
  // drawing has a filled 60 x 60 rect.
  EXPECT_TRUE(gpu::testing::pixel_near(scene.draw(renderers), 30, 30, clear));
}

}  // namespace
}  // namespace quarn::element::testing
