/*
 * Tests the <digital-clock> tag, which expands into one sprite per part with a formula picking its
 * digit, plus a show rule for the ampm part. The hour format is written into the formulas as a
 * literal in brackets. Faults in the clock's own attributes are reported instead of those of its
 * parts.
 */
#include "core/metadata/parser/parse_metadata.h"

#include "face_fixture.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using testing::default_settings;
using testing::error_text;
using testing::face;

// The element must be a sprite: the pointer is dereferenced without a check.
const ElementTransform::Sprite& sprite_of(const ClockElement& element) { return *element.transform.sprite(); }

TEST(DigitalClock, MakesOneSpritePerPartAndAShowRuleForAmPm) {
  // Only h1_at has a box, and it is the marker that h1 and s2b are placed at.
  testing::FakeLayout layout;
  layout.boxes["h1_at"] = MarkerBox{0, 0, 10, 10};
  const std::string metadata = R"(
<digital-clock fade="120">
  <hour1 id="h1" glyphs="digit" at="h1_at"/>
  <hour2 id="h2" glyphs="digit"/>
  <minute1 id="m1" glyphs="digit"/>
  <minute2 id="m2" glyphs="digit"/>
  <second1 id="s1" glyphs="digit"/>
  <second2 id="s2" glyphs="digit"/>
  <ampm id="pm" glyphs="ampm"/>
  <second2 id="s2b" glyphs="small" at="h1_at" fade="40"/>
</digital-clock>)";
  const Result<ClockMetadata> parsed = parse_metadata(face(metadata), default_settings(), layout.loader());
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  struct Expected {
    const char* id;
    const char* formula;
  };
  const Expected expected[] = {
      {"h1", "if((24) == 12, $hour12, $hour) / 10"},
      {"h2", "if((24) == 12, $hour12, $hour) % 10"},
      {"m1", "$minute / 10"},
      {"m2", "$minute % 10"},
      {"s1", "$second / 10"},
      {"s2", "$second % 10"},
      {"pm", "$hour / 12"},
      {"s2b", "$second % 10"},
  };
  ASSERT_EQ(parsed->elements.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(parsed->elements[i].id, expected[i].id);
    EXPECT_EQ(sprite_of(parsed->elements[i]).value_expr.source(), expected[i].formula);
  }
  // The clock's fade of 120 reaches parts placed at a marker, and s2b overrides it with 40. A part
  // without at has no glyph placement at all.
  const ElementTransform::Sprite& h1 = sprite_of(parsed->elements[0]);
  EXPECT_EQ(h1.frames, "digit");
  ASSERT_TRUE(h1.glyphs.has_value());
  EXPECT_EQ(h1.glyphs->marker, "h1_at");
  EXPECT_EQ(h1.glyphs->fade, FadeDuration(120));
  EXPECT_FALSE(sprite_of(parsed->elements[1]).glyphs.has_value());
  EXPECT_EQ(sprite_of(parsed->elements[7]).glyphs->fade, FadeDuration(40));

  // Only ampm adds a rule. "(24) == 12" is false at any time, so the am/pm sprite stays hidden in
  // the 24-hour format.
  ASSERT_EQ(parsed->rules.size(), 1u);
  const StyleRule& ampm = parsed->rules[0];
  EXPECT_EQ(ampm.ids, std::vector<std::string>{"pm"});
  EXPECT_EQ(ampm.value.source(), "(24) == 12");
  EXPECT_EQ(ampm.fade, FadeDuration(120));
  EXPECT_TRUE(ampm.kind.is_show());
  EXPECT_EQ(ampm.value.evaluate(ClockTime{}).value(), FormulaValue::from_bool(false));
}

TEST(DigitalClock, HoursFollowTheFormat) {
  struct Case {
    const char* format_attribute;
    ClockTime time;
    float hour1;
    float hour2;
  };
  // The user setting says 12 hours, while each face's own option says 24.
  Settings twelve = default_settings();
  twelve.insert("timeformat", SettingValue::from_time_format(TimeFormat::Hours12));
  // With no format attribute 13:00 gives 1 and 3, whatever the setting. With format 12, 13:00 has
  // $hour12 of 1, giving 0 and 1, so / keeps only the whole part; 00:00 gives 12. "$timeformat"
  // reads the setting's 12, so 23:00 gives 1 and 1.
  const Case cases[] = {
      {"", {13, 0, 0, 0}, 1, 3},
      {R"(format="12")", {13, 0, 0, 0}, 0, 1},
      {R"(format="12")", {0, 0, 0, 0}, 1, 2},
      {R"(format="$timeformat")", {23, 0, 0, 0}, 1, 1},
  };
  for (const Case& c : cases) {
    const std::string metadata = std::string("<option name=\"timeformat\" value=\"24\"/><digital-clock ") +
                                 c.format_attribute + R"(><hour1 id="a" glyphs="d"/><hour2 id="b" glyphs="d"/></digital-clock>)";
    const Result<ClockMetadata> parsed = parse_metadata(face(metadata), twelve);
    ASSERT_TRUE(parsed.ok()) << error_text(parsed);
    EXPECT_EQ(sprite_of(parsed->elements[0]).value_expr.number(c.time), c.hour1) << c.format_attribute;
    EXPECT_EQ(sprite_of(parsed->elements[1]).value_expr.number(c.time), c.hour2) << c.format_attribute;
  }
}

TEST(DigitalClock, AmPmShowsOnlyInTheTwelveHourFormat) {
  // With format 12 the rule becomes "(12) == 12", which is true, and with no fade on the clock the
  // rule has none. At 15:00 $hour / 12 gives 1.
  const std::string metadata = R"(<digital-clock format="12"><ampm id="pm" glyphs="ap"/></digital-clock>)";
  const Result<ClockMetadata> parsed = parse_metadata(face(metadata), default_settings());
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  ASSERT_EQ(parsed->rules.size(), 1u);
  EXPECT_EQ(parsed->rules[0].value.source(), "(12) == 12");
  EXPECT_EQ(parsed->rules[0].value.evaluate(ClockTime{}).value(), FormulaValue::from_bool(true));
  EXPECT_FALSE(parsed->rules[0].fade.has_value());
  EXPECT_EQ(sprite_of(parsed->elements[0]).value_expr.number({15, 0, 0, 0}), 1.0f);
}

TEST(DigitalClock, WithoutPartsAddsNothing) {
  // With no parts, not even the ampm rule is added.
  const Result<ClockMetadata> parsed =
      parse_metadata(face("<digital-clock format=\"24\"><!-- no parts --></digital-clock>"), default_settings());
  ASSERT_TRUE(parsed.ok()) << error_text(parsed);
  EXPECT_TRUE(parsed->elements.empty());
  EXPECT_TRUE(parsed->rules.empty());
}

TEST(DigitalClock, ReportsItsOwnFaultsBeforeItsParts) {
  struct Case {
    const char* tag;
    const char* line;
  };
  // When a clock attribute is faulty, only that fault is listed, not those of its parts. format
  // '$hour' gives 0 at the midnight trial, neither 12 nor 24. Faults of parts are joined with ", "
  // after the clock's label, each labelled by its tag and id.
  const Case cases[] = {
      {R"(<digital-clock id="c" format="$hour"><hour1/></digital-clock>)",
       R"(<digital-clock id="c">: format '$hour' must give 12 or 24)"},
      {R"(<digital-clock format="$nope"/>)", "<digital-clock>: formula '$nope' fails: unknown variable $nope"},
      {R"(<digital-clock fade="x"><hour1/></digital-clock>)",
       "<digital-clock>: fade must be a whole number of milliseconds, got 'x'"},
      {R"(<digital-clock><hour1 id="a b" glyphs="d"/><hour2 id="c"/><minute1 id="m" glyphs="d" at="x" fade="y"/></digital-clock>)",
       R"(<digital-clock>: <hour1 id="a b">: it is one group, id names several, <hour2 id="c">: glyphs, the prefix of the frames, is missing, <minute1 id="m">: fade must be a whole number of milliseconds, got 'y')"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_text(parse_metadata(face(c.tag), default_settings())),
              std::string("Errors in the clock metadata:\n") + c.line);
  }
}

}  // namespace
}  // namespace quarn
