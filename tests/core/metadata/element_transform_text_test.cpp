/*
 * Checks the text that debug_form gives for element transforms and glyph placements. Each value
 * prints as a struct-like line with named fields, and optional fields print as Some(...) or None.
 * Strings are quoted with their inner quotes escaped. Fades print 1500 as 1.5s, and 44 and the
 * maximum as milliseconds.
 */
#include "core/metadata/element_transform_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace quarn {
namespace {

// Compiles with no options. A compile error is reported as a test failure carrying its message.
ValueExpression expression(const char* source) {
  auto compiled = ValueExpression::compile(source, {});
  EXPECT_TRUE(compiled.ok()) << compiled.error().message;
  return std::move(compiled).value();
}

TEST(ElementTransformText, RotatePrintsEveryField) {
  const ElementTransform rotate{ElementTransform::Rotate{
      expression("$minute * 6"), DrawingPoint{200, 150.5F}, std::nullopt}};
  EXPECT_EQ(debug_form(rotate),
            "Rotate { angle_expr: ValueExpression(\"$minute * 6\"), center: Some((200, 150.5)), "
            "pivot: None }");

  // The pivot text contains quotes, so the expected form shows each one escaped with a backslash
  // inside the outer quotes.
  const ElementTransform pivoted{
      ElementTransform::Rotate{expression("1"), std::nullopt, std::string("hub \"1\"")}};
  EXPECT_EQ(debug_form(pivoted),
            "Rotate { angle_expr: ValueExpression(\"1\"), center: None, "
            "pivot: Some(\"hub \\\"1\\\"\") }");
}

TEST(ElementTransformText, SpritePrintsItsGlyphPlacement) {
  const ElementTransform plain{ElementTransform::Sprite{expression("$second % 10"), "digit", {}}};
  EXPECT_EQ(debug_form(plain),
            "Sprite { value_expr: ValueExpression(\"$second % 10\"), frames: \"digit\", "
            "glyphs: None }");

  // A fade of 1500 prints as 1.5s, while 44 below prints as 44ms, so the unit depends on the
  // value.
  const GlyphPlacement glyphs{"digit", "m1", DrawingPoint{1, 2}, FadeDuration{1500}};
  const ElementTransform placed{ElementTransform::Sprite{expression("1"), "digit", glyphs}};
  EXPECT_EQ(debug_form(placed),
            "Sprite { value_expr: ValueExpression(\"1\"), frames: \"digit\", glyphs: "
            "Some(GlyphPlacement { prefix: \"digit\", marker: \"m1\", position: Some((1, 2)), "
            "fade: Some(1.5s) }) }");
}

TEST(ElementTransformText, FadesPrintWithTheirUnit) {
  GlyphPlacement glyphs{"d", "m", std::nullopt, FadeDuration{44}};
  EXPECT_EQ(debug_form(glyphs),
            "GlyphPlacement { prefix: \"d\", marker: \"m\", position: None, fade: Some(44ms) }");
  // The largest count still prints as a plain millisecond number with all its digits.
  glyphs.fade = FadeDuration::max();
  EXPECT_EQ(debug_form(glyphs),
            "GlyphPlacement { prefix: \"d\", marker: \"m\", position: None, "
            "fade: Some(9223372036854775807ms) }");
}

}  // namespace
}  // namespace quarn
