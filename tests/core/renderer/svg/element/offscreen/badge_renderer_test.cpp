/*
 * Draws the badge offscreen on the test GPU and checks where prepare places it for each window and
 * clock box, that it does not animate, and that each pixel it draws lies inside its rectangle. A
 * badge that was never prepared leaves the window transparent.
 */
#include "core/renderer/svg/element/badge_renderer.h"
#include "tests/core/renderer/svg/element/offscreen/element_scene.h"

namespace quarn::element::testing {
namespace {

// Whether every visible pixel lies inside `rect` and some pixel inside is visible.
::testing::AssertionResult drawn_within(const gpu::Image& image, const WindowRect& rect) {
  bool inside_drawn = false;
  for (std::uint32_t y = 0; y < image.height; ++y) {
    for (std::uint32_t x = 0; x < image.width; ++x) {
      // A pixel with alpha 0 counts as not drawn.
      if (image.pixel(x, y)[3] == 0) continue;
      // x and y are widened to signed 64 bits so that a negative rect.x or rect.y compares as a
      // number rather than wrapping as unsigned.
      const bool inside = static_cast<std::int64_t>(x) >= rect.x && x < rect.x + rect.width &&
                          static_cast<std::int64_t>(y) >= rect.y && y < rect.y + rect.height;
      if (!inside) return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is drawn";
      inside_drawn = true;
    }
  }
  // An empty image fails too, so a badge drawn nowhere cannot pass as being within the rectangle.
  if (!inside_drawn) return ::testing::AssertionFailure() << "nothing is drawn";
  return ::testing::AssertionSuccess();
}

using BadgeRendererTest = gpu::testing::GpuTest;

TEST_F(BadgeRendererTest, LiesInTheMiddleOfTheMarginBelowTheClock) {
  struct Case {
    std::uint32_t width, height, box_width, box_height;
    WindowRect rect;
  };
  for (const Case& c : {Case{1920, 1080, 1728, 972, {885, 1043, 151, 21}}, Case{100, 100, 90, 90, {43, 97, 14, 2}}}) {
    SCOPED_TRACE(c.width);
    ElementScene scene(gpu(), svg(10, 10, ""), c.width, c.height);
    ElementRendererPtr badge = make_badge_renderer();
    // Both the clock box and the clock take the box size, while the window keeps the scene's width
    // and height.
    const Status prepared = badge->prepare(scene.context(c.box_width, c.box_height, c.box_width, c.box_height));
    ASSERT_TRUE(prepared.ok()) << prepared.error().message;
    // The expected rectangles match those of the layout test for the same windows and boxes.
    EXPECT_EQ(dynamic_cast<BadgeRenderer&>(*badge).rect(), c.rect);
    EXPECT_FALSE(badge->is_animating());
    ElementRenderer* renderers[] = {badge.get()};
    EXPECT_TRUE(drawn_within(scene.draw(renderers), c.rect));
  }
}

TEST_F(BadgeRendererTest, ABadgeThatNeverPreparedDrawsNothing) {
  ElementScene scene(gpu(), svg(10, 10, ""), 20, 20);
  ElementRendererPtr badge = make_badge_renderer();
  ElementRenderer* renderers[] = {badge.get()};
  const gpu::Image image = scene.draw(renderers);
  // The target is cleared to transparent black, so an unprepared badge leaves the middle pixel at
  // zero.
  EXPECT_TRUE(gpu::testing::pixel_near(image, 10, 10, {0, 0, 0, 0}));
}

}  // namespace
}  // namespace quarn::element::testing
