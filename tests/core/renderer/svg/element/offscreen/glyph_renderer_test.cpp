/*
 * Draws GlyphRenderer offscreen over a 200 x 100 drawing whose frames lie below the page. It
 * checks where frames land around the marker at (100, 50), how narrower and shorter frames keep
 * their place against the set, and how a change fades on a fake clock. It also checks that two
 * renderers of one prefix share one cached set, and that a set with an empty frame fails and stays
 * out of the cache.
 */
#include "core/renderer/svg/element/glyph_renderer.h"
#include "tests/core/renderer/svg/element/offscreen/element_scene.h"

#include <fmt/format.h>

namespace quarn::element::testing {
namespace {

using gpu::testing::pixel_near;
using std::chrono::milliseconds;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel clear{0, 0, 0, 0};

// A 200 x 100 drawing with the set "glyph", drawn below the page as faces keep their
// frames: frame 0 is 40 x 60 units, frame 1 a narrower 10 x 60 and frame 2 the lower
// half of frame 0 (40 x 30), each around its own origin. The set "bad" has an empty
// frame 2.
// A frame group placed at (x, 300) holding one rectangle.
std::string frame(const char* id, int x, const char* rect) {
  // translate(x 300) puts each frame below the 100-unit page, so no frame shows in the page
  // itself; the rectangle is given around the group's origin.
  return fmt::format(R"svg(<g id="{}" transform="translate({} 300)"><rect {}/></g>)svg", id, x, rect);
}

std::string glyph_drawing() {
  // The speck at y 200 gives bad_0 and bad_1 a visible area while bad_2 stays empty.
  const char* speck = R"svg(<rect y="200" width="5" height="5"/>)svg";
  return svg(200, 100,
             frame("glyph_0", 50, R"svg(x="-20" y="-30" width="40" height="60" fill="red")svg") +
                 frame("glyph_1", 120, R"svg(x="-5" y="-30" width="10" height="60" fill="lime")svg") +
                 frame("glyph_2", 180, R"svg(x="-20" y="0" width="40" height="30" fill="blue")svg") +
                 fmt::format(R"svg(<g id="bad_0">{0}</g><g id="bad_1">{0}</g><g id="bad_2"/>)svg", speck));
}

// The window matches the drawing at 200 x 100, so drawing units and window pixels coincide at
// scale 1.
constexpr DrawingPoint marker{100, 50};

std::unique_ptr<GlyphRenderer> glyph(const ClockElement& element, FadeClock clock = steady_fade_clock()) {
  auto made = new_glyph_renderer(element, std::move(clock));
  EXPECT_TRUE(made.ok()) << made.error().message;
  return std::move(made).value();
}

class GlyphRendererTest : public gpu::testing::GpuTest {
 protected:
  gpu::Image draw(GlyphRenderer& renderer, ClockTime time) {
    ElementRenderer* renderers[] = {&renderer};
    return scene_->draw(renderers, time);
  }
  void SetUp() override {
    GpuTest::SetUp();
    if (!HasFatalFailure()) scene_ = std::make_unique<ElementScene>(gpu(), glyph_drawing(), 200, 100);
  }
  std::unique_ptr<ElementScene> scene_;
};

TEST_F(GlyphRendererTest, FramesLandCentredOnTheMarkerAgainstTheSetsCentreLine) {
  auto renderer = glyph(glyph_element("digit", "$second", "glyph", marker));
  const Status prepared = renderer->prepare(scene_->context());
  ASSERT_TRUE(prepared.ok()) << prepared.error().message;
  // Frame 0 spans −20..20 by −30..30 units around its origin, so centred on the marker it covers x
  // 80..119 and y 20..79.
  EXPECT_EQ(renderer->rects()[0], (WindowRect{80, 20, 40, 60}));

  // The formula reads $second, which the test drives through the third field of ClockTime.
  gpu::Image image = draw(*renderer, {0, 0, 0, 0});
  EXPECT_TRUE(pixel_near(image, 100, 50, red));
  // The corners (80, 20) and (119, 79) are the first and last covered pixels; (79, 50) and (100,
  // 19) lie just outside.
  EXPECT_TRUE(pixel_near(image, 80, 20, red));
  EXPECT_TRUE(pixel_near(image, 119, 79, red));
  EXPECT_TRUE(pixel_near(image, 79, 50, clear));
  EXPECT_TRUE(pixel_near(image, 100, 19, clear));
  // The narrower frame stays centred on the marker.
  image = draw(*renderer, {0, 0, 1, 0});
  // Frame 1 is 10 units wide, so centred on x 100 it covers columns 95..104.
  EXPECT_TRUE(pixel_near(image, 95, 50, green));
  EXPECT_TRUE(pixel_near(image, 104, 20, green));
  EXPECT_TRUE(pixel_near(image, 94, 50, clear));
  EXPECT_TRUE(pixel_near(image, 105, 50, clear));
  // The shorter frame keeps its place: the lower half of frame 0's rectangle.
  image = draw(*renderer, {0, 0, 2, 0});
  // The set's centre line is 0, midway between the highest top, −30, and the lowest bottom, 30.
  // Frame 2's rectangle spans y 0..30, so it covers rows 50..79.
  EXPECT_TRUE(pixel_near(image, 100, 49, clear));
  EXPECT_TRUE(pixel_near(image, 100, 50, blue));
  EXPECT_TRUE(pixel_near(image, 80, 79, blue));
  // Beyond the set the last frame shows; without a fade nothing fades.
  image = draw(*renderer, {0, 0, 12, 0});
  // $second 12 is past the three frames and clamps to the last, 2.
  EXPECT_EQ(renderer->digit(), 2u);
  EXPECT_TRUE(pixel_near(image, 100, 60, blue));
  EXPECT_FALSE(renderer->has_fade_objects());
  EXPECT_FALSE(renderer->is_animating());
}

TEST_F(GlyphRendererTest, ARendererThatNeverPreparedDrawsNothing) {
  auto renderer = glyph(glyph_element("digit", "1", "glyph", marker));
  const gpu::Image image = draw(*renderer, {});
  EXPECT_EQ(renderer->digit(), 0u);
  EXPECT_TRUE(pixel_near(image, 100, 50, clear));
}

TEST_F(GlyphRendererTest, AChangeFadesThroughBothFramesAndEndsOnTheNewOne) {
  FadeInstant now{std::chrono::seconds(100)};
  // The fade clock reads now by reference, so each advance of now moves the renderer's time.
  auto renderer = glyph(glyph_element("digit", "$second", "glyph", marker, milliseconds(44)), [&] { return now; });
  ASSERT_TRUE(renderer->prepare(scene_->context()).ok());
  EXPECT_TRUE(renderer->has_fade_objects());

  gpu::Image image = draw(*renderer, {0, 0, 0, 0});
  EXPECT_FALSE(renderer->is_animating());
  now += milliseconds(16);
  // The change from frame 0 to frame 1 comes at +16 ms and starts a 44 ms fade.
  image = draw(*renderer, {0, 0, 1, 0});  // the change: progress 0 shows frame 0
  EXPECT_TRUE(renderer->is_animating());
  EXPECT_TRUE(pixel_near(image, 85, 50, red));
  EXPECT_TRUE(pixel_near(image, 100, 50, red));

  now += milliseconds(22);  // half way
  image = draw(*renderer, {0, 0, 1, 0});
  // At 22 of 44 ms only frame 0 covers x 85, giving half-alpha red premultiplied as {128, 0, 0,
  // 128}. At x 100 both frames overlap, half red plus half green, at full alpha.
  EXPECT_TRUE(pixel_near(image, 85, 50, {128, 0, 0, 128}));
  EXPECT_TRUE(pixel_near(image, 100, 50, {128, 128, 0, 255}));
  EXPECT_TRUE(pixel_near(image, 79, 50, clear));

  // Only the pair faded between has its bind group.
  EXPECT_EQ(renderer->glyph_set()->fade_bind_groups->made(), 1u);

  // 44 ms after the change the fade is complete, and only frame 1 is left: x 85 lies outside its
  // columns 95..104.
  now += milliseconds(22);  // 44 ms: the fade is over
  image = draw(*renderer, {0, 0, 1, 0});
  EXPECT_FALSE(renderer->is_animating());
  EXPECT_TRUE(pixel_near(image, 85, 50, clear));
  EXPECT_TRUE(pixel_near(image, 100, 50, green));
}

TEST_F(GlyphRendererTest, AChangeDuringAFadeFadesFromItsTarget) {
  FadeInstant now{std::chrono::seconds(100)};
  auto renderer = glyph(glyph_element("digit", "$second", "glyph", marker, milliseconds(44)), [&] { return now; });
  ASSERT_TRUE(renderer->prepare(scene_->context()).ok());
  draw(*renderer, {0, 0, 0, 0});
  now += milliseconds(16);
  draw(*renderer, {0, 0, 1, 0});
  now += milliseconds(16);
  // From frame 1 (green, rows 20 to 79) to frame 2 (blue, rows 50 to 79), at progress 0.
  const gpu::Image image = draw(*renderer, {0, 0, 2, 0});
  EXPECT_TRUE(renderer->is_animating());
  EXPECT_TRUE(pixel_near(image, 100, 40, green));
  EXPECT_TRUE(pixel_near(image, 85, 60, clear));
}

TEST_F(GlyphRendererTest, GlyphsOfOnePrefixShareOneSet) {
  auto left = glyph(glyph_element("left", "0", "glyph", {50, 50}));
  auto right = glyph(glyph_element("right", "1", "glyph", {150, 50}));
  const PrepareContext context = scene_->context();
  ASSERT_TRUE(left->prepare(context).ok());
  ASSERT_TRUE(right->prepare(context).ok());
  ASSERT_NE(left->glyph_set(), nullptr);
  EXPECT_EQ(left->glyph_set(), right->glyph_set());
  // Both renderers prepared from one context, and the cache built the "glyph" set only once.
  EXPECT_EQ(scene_->cache().builds(), 1u);
  // The markers are 100 units apart at scale 1, so the rectangles are 100 pixels apart.
  EXPECT_EQ(right->rects()[0].x - left->rects()[0].x, 100);

  ElementRenderer* renderers[] = {left.get(), right.get()};
  const gpu::Image image = scene_->draw(renderers);
  // The left renderer shows value 0 (red) and the right one value 1 (green).
  EXPECT_TRUE(pixel_near(image, 50, 50, red));
  EXPECT_TRUE(pixel_near(image, 150, 50, green));
}

TEST_F(GlyphRendererTest, ASetWithAnEmptyFrameFailsAndStaysOutOfTheCache) {
  auto renderer = glyph(glyph_element("digit", "0", "bad", marker));
  const Status prepared = renderer->prepare(scene_->context());
  ASSERT_FALSE(prepared.ok());
  // The error comes from rasterizing bad_2, the one frame without a visible area.
  EXPECT_EQ(prepared.error().message, "Element 'bad_2' has no visible area");
  EXPECT_FALSE(scene_->cache().contains("bad"));
  EXPECT_EQ(renderer->glyph_set(), nullptr);
  // The cache still serves other sets.
  auto other = glyph(glyph_element("other", "0", "glyph", marker));
  // The failed build leaves the cache usable, and a valid set still prepares from it.
  EXPECT_TRUE(other->prepare(scene_->context()).ok());
}

}  // namespace
}  // namespace quarn::element::testing
