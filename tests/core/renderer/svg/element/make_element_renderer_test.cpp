/*
 * Checks that make_element_renderer picks a rotate, sprite or glyph renderer from an element's
 * transform. It also checks that a rotation reading $millisecond animates while one reading only
 * $second does not, and that glyph renderers are refused without a resolved marker or glyphs and
 * otherwise start out empty.
 */
#include "core/renderer/svg/element/element_renderer.h"
#include "core/renderer/svg/element/glyph_renderer.h"
#include "core/renderer/svg/element/rotate_renderer.h"
#include "core/renderer/svg/element/sprite_renderer.h"

#include <gtest/gtest.h>

namespace quarn::element {
namespace {

ValueExpression formula(std::string_view text) { return *ValueExpression::compile(text, Settings()); }

// A sprite element "hour" showing $second % 10 from the set "digit"; whether glyphs is given
// decides between the plain sprite renderer and the glyph renderer.
ClockElement sprite(std::optional<GlyphPlacement> glyphs) {
  return {"hour", {ElementTransform::Sprite{formula("$second % 10"), "digit", std::move(glyphs)}}};
}

// A nullopt position stands for a marker that was never resolved; the 44 ms is the fade duration.
GlyphPlacement placement(std::optional<DrawingPoint> position) {
  return {"digit", "hour_at", position, std::chrono::milliseconds(44)};
}

TEST(MakeElementRendererTest, PicksTheRendererOfTheTransform) {
  const ClockElement turning{"hand", {ElementTransform::Rotate{formula("$millisecond * 0.36"), {}, {}}}};
  auto rotate = make_element_renderer(turning);
  ASSERT_TRUE(rotate.ok());
  EXPECT_NE(dynamic_cast<RotateRenderer*>(rotate->get()), nullptr);
  // A rotation draws with the transform pipeline, unlike both sprite renderers below.
  EXPECT_TRUE((*rotate)->uses_transform());
  EXPECT_TRUE((*rotate)->is_animating());

  auto plain = make_element_renderer(sprite(std::nullopt));
  ASSERT_TRUE(plain.ok());
  EXPECT_NE(dynamic_cast<SpriteRenderer*>(plain->get()), nullptr);
  EXPECT_FALSE((*plain)->uses_transform());

  auto glyph = make_element_renderer(sprite(placement(DrawingPoint{10, 20})));
  ASSERT_TRUE(glyph.ok());
  EXPECT_NE(dynamic_cast<GlyphRenderer*>(glyph->get()), nullptr);
  // A glyph renderer with a fade is not animating before any change has started a fade.
  EXPECT_FALSE((*glyph)->is_animating());
}

TEST(MakeElementRendererTest, ATurnThatReadsOnlyTheSecondsDoesNotAnimate) {
  const ClockElement turning{"hand", {ElementTransform::Rotate{formula("$second * 6"), {}, {}}}};
  auto rotate = make_element_renderer(turning);
  ASSERT_TRUE(rotate.ok());
  EXPECT_FALSE((*rotate)->is_animating());
}

TEST(MakeElementRendererTest, AGlyphWithoutAResolvedMarkerIsRefused) {
  auto glyph = make_element_renderer(sprite(placement(std::nullopt)));
  ASSERT_FALSE(glyph.ok());
  // The error names both the marker, "hour_at", and the element, "hour".
  EXPECT_EQ(glyph.error().message, "Marker 'hour_at' of element 'hour' was not resolved");
}

TEST(NewGlyphRendererTest, RefusesAnElementWithoutGlyphs) {
  auto glyph = new_glyph_renderer(sprite(std::nullopt));
  ASSERT_FALSE(glyph.ok());
  // The message embeds a debug rendering of the whole transform, where the absent glyphs print as
  // None.
  EXPECT_EQ(glyph.error().message,
            "GlyphRenderer requires Sprite transform with glyphs, got Sprite { value_expr: "
            "ValueExpression(\"$second % 10\"), frames: \"digit\", glyphs: None }");
}

TEST(NewGlyphRendererTest, StartsWithNothingShown) {
  auto glyph = new_glyph_renderer(sprite(placement(DrawingPoint{10, 20})));
  ASSERT_TRUE(glyph.ok());
  // Before prepare there is no glyph set, no rectangles, no shown digit and no fade objects.
  EXPECT_EQ((*glyph)->glyph_set(), nullptr);
  EXPECT_TRUE((*glyph)->rects().empty());
  EXPECT_FALSE((*glyph)->digit());
  EXPECT_FALSE((*glyph)->has_fade_objects());
}

}  // namespace
}  // namespace quarn::element
