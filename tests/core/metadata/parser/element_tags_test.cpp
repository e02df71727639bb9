/*
 * Tests the plain tags show, tint, fill, rotate, sprite and option as parse_metadata reads them.
 * It checks which ids, formulas, fades, markers and pivots are kept, and which settings the
 * formulas see.
 */
#include "core/metadata/parser/parse_metadata.h"

#include "face_fixture.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using testing::default_settings;
using testing::error_text;
using testing::face;

// Parses with a layout that knows the markers m and p.
Result<ClockMetadata> parse(std::string_view metadata, std::string_view drawing = "") {
  testing::FakeLayout layout;
  layout.boxes["m"] = MarkerBox{0, 0, 4, 4};
  // The key keeps its spaces because the pivot name is kept as written, unlike ids, which are
  // trimmed.
  layout.boxes[" p "] = MarkerBox{0, 0, 4, 4};
  return parse_metadata(face(metadata, drawing), default_settings(), layout.loader());
}

// A ClockTime with all fields zero, used as 00:00.
constexpr ClockTime midnight{};

TEST(ElementTags, StyleRulesKeepTheirIdsFormulaFadeAndKind) {
  // Ids split on whitespace, and fade accepts a + sign and surrounding spaces. &quot; puts quotes
  // around colour or text values. The tint's from value #FF0000 becomes 255, 0, 0.
  const Result<ClockMetadata> metadata = parse(R"face(
<show id="  a   b " value="$hour == 0" fade="+250"/>
<tint id="t" from="#FF0000" value="mix(#ff0000, #0000ff, 0.5)"/>
<fill id="f" value="&quot;#00ff00&quot;" fade=" 0 "/>
<show id="s" value="&quot; false &quot;"/>
)face");
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  ASSERT_EQ(metadata->rules.size(), 4u);
  const StyleRule& show = metadata->rules[0];
  EXPECT_EQ(show.ids, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(show.value.source(), "$hour == 0");
  EXPECT_EQ(show.fade, FadeDuration(250));
  EXPECT_TRUE(show.kind.is_show());
  const StyleRule& tint = metadata->rules[1];
  ASSERT_NE(tint.kind.tint(), nullptr);
  EXPECT_EQ(tint.kind.tint()->from, (Rgb{255, 0, 0}));
  EXPECT_FALSE(tint.fade.has_value());
  EXPECT_TRUE(metadata->rules[2].kind.is_fill());
  EXPECT_EQ(metadata->rules[2].fade, FadeDuration(0));
  EXPECT_EQ(metadata->rules[3].ids, std::vector<std::string>{"s"});
}

TEST(ElementTags, RotateReadsItsAngleCentreAndPivot) {
  // A boolean angle reads as a number: $second == 0 is true at midnight, hence 1.
  const Result<ClockMetadata> metadata = parse(R"(
<rotate id="hand" value="$minute * 6"/>
<rotate id=" second " value="$second == 0" pivot=" p "/>
)");
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  ASSERT_EQ(metadata->elements.size(), 2u);
  const ElementTransform::Rotate* hand = metadata->elements[0].transform.rotate();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(metadata->elements[0].id, "hand");
  EXPECT_EQ(hand->angle_expr.number({0, 10, 0, 0}), 60.0f);
  EXPECT_FALSE(hand->center.has_value());
  EXPECT_FALSE(hand->pivot.has_value());
  const ElementTransform::Rotate* second = metadata->elements[1].transform.rotate();
  EXPECT_EQ(metadata->elements[1].id, "second");
  EXPECT_EQ(second->pivot, " p ");
  EXPECT_EQ(second->angle_expr.number(midnight), 1.0f);
}

TEST(ElementTags, SpriteDrawsInPlaceOrAtAMarkerWithItsFade) {
  // Without at there is no glyph placement, and the frames field holds the glyphs prefix. With at,
  // glyphs may be empty and fade is optional. At 47 seconds, $second % 10 gives 7.
  const Result<ClockMetadata> metadata = parse(R"(
<sprite id="plain" value="$second % 10" glyphs="digit"/>
<sprite id="at" value="&quot;3&quot;" glyphs="" at="m"/>
<sprite id="faded" value="1" glyphs="digit" at="m" fade="150"/>
)");
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  ASSERT_EQ(metadata->elements.size(), 3u);
  const ElementTransform::Sprite* plain = metadata->elements[0].transform.sprite();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->frames, "digit");
  EXPECT_FALSE(plain->glyphs.has_value());
  EXPECT_EQ(plain->value_expr.number({0, 0, 47, 0}), 7.0f);
  const ElementTransform::Sprite* at = metadata->elements[1].transform.sprite();
  ASSERT_TRUE(at->glyphs.has_value());
  EXPECT_EQ(at->glyphs->prefix, "");
  EXPECT_EQ(at->glyphs->marker, "m");
  EXPECT_FALSE(at->glyphs->fade.has_value());
  EXPECT_EQ(metadata->elements[2].transform.sprite()->glyphs->fade, FadeDuration(150));
}

TEST(ElementTags, OptionsAndCommentsAmongTheTagsAddNothing) {
  // Comments, options, bare text and processing instructions among the tags add no element or
  // rule.
  const Result<ClockMetadata> metadata = parse("<!-- c --><option name=\"a\" value=\"1\"/>text<?pi x?>");
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  EXPECT_TRUE(metadata->elements.empty());
  EXPECT_TRUE(metadata->rules.empty());
}

TEST(ElementTags, FormulasReadTheMergedOptions) {
  // The user's 12-hour setting wins over the face's option of 24. Once the setting is Auto, the
  // formula sees 24.
  Settings settings = default_settings();
  settings.insert("timeformat", SettingValue::from_time_format(TimeFormat::Hours12));
  const std::string text = face(R"(<option name="timeformat" value="24"/><sprite id="s" value="$timeformat" glyphs="d"/>)");
  const Result<ClockMetadata> twelve = parse_metadata(text, settings);
  ASSERT_TRUE(twelve.ok()) << error_text(twelve);
  EXPECT_EQ(twelve->elements[0].transform.sprite()->value_expr.number(midnight), 12.0f);

  settings.insert("timeformat", SettingValue::from_time_format(TimeFormat::Auto));
  const Result<ClockMetadata> automatic = parse_metadata(text, settings);
  ASSERT_TRUE(automatic.ok()) << error_text(automatic);
  EXPECT_EQ(automatic->elements[0].transform.sprite()->value_expr.number(midnight), 24.0f);
}

}  // namespace
}  // namespace quarn
