// The built-in face read by the face parser, as the program reads it at start-up: the
// elements in the drawing order of the face's tables, every glyph at its marker, the
// two show rules, the bounds and the background, with the seconds plate on and off.

#include "core/metadata/formula/rule_values.h"
#include "tests/assets/model/tessary_tables.h"
#include "tests/assets/parsed_face.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quarn::testing::tessary {
namespace {

// Splits text at runs of white space into its words, in order; empty or all-blank text gives an
// empty vector. The show rules' expected ids are kept as one space-separated string, and this
// turns them into the list form the parsed rule holds.
std::vector<std::string> words(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> found;
  for (std::string word; in >> word;) found.push_back(word);
  return found;
}

// Each test runs twice, with the parameter false and true, and the parameter chooses whether the
// face is parsed with the seconds plate on, so every check covers both layouts.
class TessaryParse : public ::testing::TestWithParam<bool> {
 protected:
  bool seconds() const { return GetParam(); }
  const ClockMetadata& face() const { return parsed_face(seconds()); }
};

TEST_P(TessaryParse, GivesTheSpritesInTheDrawingOrderOfTheTables) {
  const auto& elements = face().elements;
  const auto order = drawing_order();
  // Both sizes are asserted before the loop so neither vector is read past its end; the count is
  // the same with the seconds plate on and off.
  ASSERT_EQ(elements.size(), 27u);
  ASSERT_EQ(order.size(), 27u);
  for (std::size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(elements[i].id, order[i]) << "at " << i;
}

TEST_P(TessaryParse, DrawsEveryFlapOfAPlateOverAllItsHalvesThePlatesOwnFirst) {
  const auto& elements = face().elements;
  for (Plate plate : {Plate::Hour, Plate::Minute, Plate::Second}) {
    // After the scan, last_half holds the plate's last non-flap sprite, first_flap its first flap,
    // and plate_flap its last flap in the Card slot.
    std::optional<std::size_t> last_half, first_flap, plate_flap;
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const Sprite* sprite = find_sprite(elements[i].id);
      // find_sprite gives null for an id the tables lack, and the ASSERT ends the test before the
      // pointer is used.
      ASSERT_NE(sprite, nullptr) << elements[i].id;
      if (sprite->plate != plate) continue;
      if (sprite->role != Role::Flap) {
        last_half = i;
      } else {
        if (!first_flap) first_flap = i;
        if (sprite->slot == Slot::Card) plate_flap = i;
      }
    }
    // Asserted for every plate in both layouts, so the seconds plate's sprites stay among the
    // elements even when the plate is off.
    ASSERT_TRUE(last_half && first_flap && plate_flap);
    EXPECT_LT(*last_half, *first_flap) << elements[*first_flap].id;
    // plate_flap keeps the last Card flap, so equality with the first flap means there is exactly
    // one and it comes first: flaps at 10 (Card), 11, 12 give 10 == 10, while a Card flap at 12
    // would give 12 against 10.
    EXPECT_EQ(*plate_flap, *first_flap) << elements[*first_flap].id;
  }
}

TEST_P(TessaryParse, DrawsEveryGlyphAtItsMarkerWithItsFade) {
  for (const ClockElement& element : face().elements) {
    const Sprite* expected = find_sprite(element.id);
    ASSERT_NE(expected, nullptr) << element.id;
    const auto* sprite = element.transform.sprite();
    ASSERT_NE(sprite, nullptr) << element.id;
    // The frame list and the placement prefix are both expected to equal the table's glyphs entry.
    EXPECT_EQ(sprite->frames, expected->glyphs) << element.id;
    ASSERT_TRUE(sprite->glyphs.has_value()) << element.id;
    const GlyphPlacement& glyphs = *sprite->glyphs;
    EXPECT_EQ(glyphs.prefix, expected->glyphs) << element.id;
    EXPECT_EQ(glyphs.marker, expected->at) << element.id;
    // A table entry without fade_ms expects no fade; one with it expects a FadeDuration built from
    // that count.
    EXPECT_EQ(glyphs.fade, expected->fade_ms ? std::optional(FadeDuration(*expected->fade_ms)) : std::nullopt)
        << element.id;

    // The bounds start at the drawing's origin, so a drawing pixel is a unit of the face.
    const Marker* marker = find_marker(expected->at);
    ASSERT_NE(marker, nullptr) << expected->at;
    ASSERT_TRUE(glyphs.position.has_value()) << element.id;
    // The 0.01 tolerance allows a small rounding difference between the parsed position and the
    // marker's coordinates.
    EXPECT_NEAR(glyphs.position->x, marker->x, 0.01) << element.id;
    EXPECT_NEAR(glyphs.position->y, marker->y, 0.01) << element.id;
  }
}

TEST_P(TessaryParse, ReadsTheTwoShowRulesWithoutFade) {
  const auto& rules = face().rules;
  const auto expected = show_rules();
  ASSERT_EQ(rules.size(), 2u);
  ASSERT_EQ(expected.size(), 2u);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    EXPECT_TRUE(rules[i].kind.is_show()) << i;
    // words() splits the table's id string, keeping its order, to match the parsed list.
    EXPECT_EQ(rules[i].ids, words(expected[i].ids)) << i;
    // source() is the formula's text as written, compared with the table's text.
    EXPECT_EQ(rules[i].value.source(), expected[i].value) << i;
    EXPECT_FALSE(rules[i].fade.has_value()) << i;
  }
  // The first shows the seconds plate and the wide halo, the second the narrow halo.
  const ClockTime noon{12, 0, 0, 0};
  EXPECT_EQ(rule_value(rules[0], noon), FormulaValue::from_bool(seconds()));
  EXPECT_EQ(rule_value(rules[1], noon), FormulaValue::from_bool(!seconds()));
}

TEST_P(TessaryParse, ShowsTheBoundsOfItsLayoutOnBlackAtNinetyPercent) {
  // With the seconds plate on the face is drawing_width wide, otherwise compact_width; the height
  // is drawing_height in both.
  const float width = static_cast<float>(seconds() ? drawing_width : compact_width);
  EXPECT_EQ(face().bounds, (svg::BoundsRect{0, 0, width, static_cast<float>(drawing_height)}));
  EXPECT_EQ(face().background, (Rgb{0, 0, 0}));
  ASSERT_TRUE(face().size.has_value());
  // The size is a formula reading $size, not a plain number; evaluated at a default ClockTime it
  // gives the 90 in the test's name.
  EXPECT_EQ(face().size->source(), "$size");
  EXPECT_EQ(face().size->number(ClockTime{}), 90.0f);
}

// Runs every TEST_P with false and true; the name generator ends the test names in Off and On
// instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Seconds, TessaryParse, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
}  // namespace quarn::testing::tessary
