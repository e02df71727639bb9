/*
 * Checks the face's metadata block as text. It reads the tags once, finds the single vantrel
 * element and compares its attributes and its children against the model tables: options first,
 * then sprites, then show rules. It then examines each sprite's value formula for which variables
 * it reads, which tokens it uses, whether its parentheses balance, and how long it is. Every
 * helper goes through the cached tags, and a missing sprite gives an empty formula.
 */
#include "assets/builtin_face.h"

#include "tests/assets/model/tessary_tables.h"
#include "tests/assets/tag_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace quarn::testing {
namespace {

namespace model = tessary;

const std::vector<Tag>& face_tags() {
  // Initialised once, on the first call. A failed read leaves the vector empty, which the first
  // test's ASSERT_FALSE reports.
  static const std::vector<Tag> tags = [] {
    auto read = read_tag_tree(builtin_face_text());
    return read.ok() ? std::move(*read) : std::vector<Tag>{};
  }();
  return tags;
}

const Tag* find_vantrel() {
  for (const Tag& tag : face_tags()) {
    // The returned pointer points into the static vector, so it stays valid for the rest of the
    // run.
    if (tag.name == "vantrel") return &tag;
  }
  return nullptr;
}

// The children of the face's vantrel element, in document order.
std::vector<Tag> metadata_entries() {
  std::vector<Tag> entries;
  if (const Tag* vantrel = find_vantrel()) {
    // Child indices point into the full tag vector, and each child is copied out of it.
    for (int child : vantrel->children) entries.push_back(face_tags()[static_cast<std::size_t>(child)]);
  }
  return entries;
}

std::string formula_of(std::string_view sprite_id) {
  for (const Tag& entry : metadata_entries()) {
    // Returns the formula as written, with escapes already undone by the reader. Returns an empty
    // text when the sprite is missing.
    if (entry.name == "sprite" && entry["id"] == sprite_id) return std::string(entry["value"]);
  }
  return {};
}

std::set<std::string> variables_in(const std::string& formula) {
  std::set<std::string> names;
  // A variable is "$" followed by lowercase letters or underscores. For example "(($second + 59) %
  // 60)" yields only "$second".
  static const std::regex variable(R"(\$[a-z_]+)");
  for (auto it = std::sregex_iterator(formula.begin(), formula.end(), variable); it != std::sregex_iterator(); ++it) {
    names.insert(it->str());
  }
  return names;
}

TEST(TessaryMetadata, OneVantrelElementInsideTheMetadataWithSizeAndBounds) {
  ASSERT_FALSE(face_tags().empty());
  // Counts any tag whose name contains "vantrel", so a second element with a prefixed or longer
  // name also fails the check.
  EXPECT_EQ(std::count_if(face_tags().begin(), face_tags().end(),
                          [](const Tag& tag) { return tag.name.find("vantrel") != std::string::npos; }),
            1);
  const Tag* vantrel = find_vantrel();
  ASSERT_NE(vantrel, nullptr);
  ASSERT_GE(vantrel->parent, 0);
  const Tag& metadata = face_tags()[static_cast<std::size_t>(vantrel->parent)];
  EXPECT_EQ(metadata.name, "metadata");
  EXPECT_EQ(metadata.children.size(), 1u);
  EXPECT_FALSE(vantrel->attribute("xmlns"));
  EXPECT_EQ((*vantrel)["size"], model::size_formula);
  EXPECT_EQ((*vantrel)["bounds"], model::bounds_formula);
  // The tags hold unescaped values, so the raw text is searched to confirm that the inner quotes
  // are written as &quot;.
  EXPECT_NE(builtin_face_text().find("bounds=\"if($seconds, &quot;bounds&quot;, &quot;bounds_compact&quot;)\""),
            std::string_view::npos);
}

TEST(TessaryMetadata, OptionsSpritesAndShowRulesInTheirOrder) {
  std::vector<Tag> entries = metadata_entries();
  auto options = model::options();
  auto sprites = model::sprites();
  auto rules = model::show_rules();
  // This size check keeps entries[at++] in range across all three loops below.
  ASSERT_EQ(entries.size(), options.size() + sprites.size() + rules.size());

  // A single running index walks through the options, then the sprites, then the rules, so the
  // group order is checked as well.
  std::size_t at = 0;
  for (const auto& option : options) {
    const Tag& entry = entries[at++];
    EXPECT_EQ(entry.name, "option");
    EXPECT_EQ(entry["name"], option.name);
    EXPECT_EQ(entry["value"], option.value);
  }
  for (const auto& sprite : sprites) {
    const Tag& entry = entries[at++];
    EXPECT_EQ(entry.name, "sprite");
    EXPECT_EQ(entry["id"], sprite.id);
    EXPECT_EQ(entry["glyphs"], sprite.glyphs) << sprite.id;
    EXPECT_EQ(entry["at"], sprite.at) << sprite.id;
    std::optional<std::string> expected_fade;
    if (sprite.fade_ms) expected_fade = std::to_string(*sprite.fade_ms);
    auto fade = entry.attribute("fade");
    // Compares two optionals, so a fade on a sprite without fade_ms, or a missing fade where one
    // is expected, both fail.
    EXPECT_EQ(fade ? std::optional<std::string>(*fade) : std::nullopt, expected_fade) << sprite.id;
    EXPECT_FALSE(entry["value"].empty()) << sprite.id;
  }
  for (const auto& rule : rules) {
    const Tag& entry = entries[at++];
    EXPECT_EQ(entry.name, "show");
    EXPECT_EQ(entry["id"], rule.ids);
    EXPECT_EQ(entry["value"], rule.value);
    EXPECT_FALSE(entry.attribute("fade"));
  }
}

TEST(TessaryMetadata, TheShortSecondsFormulasReadAsWritten) {
  EXPECT_EQ(formula_of("second_tens_upper"), "((($second) / 10))");
  EXPECT_EQ(formula_of("second_tens_lower"),
            "if(((($second + 59) % 60) != $second and $millisecond lt 192), (11 + ((((($second + 59) % 60)) / 10))), "
            "(11 + ((($second) / 10))))");
}

TEST(TessaryMetadata, HourAndMinuteFormulasChooseBetweenTheWaveAndTheNormalTurn) {
  for (const auto& sprite : model::sprites()) {
    std::string formula = formula_of(sprite.id);
    bool waves = sprite.plate != model::Plate::Second;
    // Every sprite not on the second plate must open with the wave condition and mention $wave.
    // Sprites on the second plate must not mention it anywhere.
    EXPECT_EQ(formula.starts_with("if($wave and $second lt 3, "), waves) << sprite.id;
    EXPECT_EQ(variables_in(formula).contains("$wave"), waves) << sprite.id;
  }
}

TEST(TessaryMetadata, FormulasReadTheVariablesTheirPlateNeeds) {
  using Names = std::set<std::string>;
  const Names hour = {"$hour", "$minute", "$second", "$millisecond", "$timeformat", "$wave"};
  const Names hour_card = {"$hour", "$minute", "$second", "$millisecond", "$wave"};
  const Names minute = {"$minute", "$second", "$millisecond", "$wave"};
  const Names second_upper = {"$second"};
  const Names second = {"$second", "$millisecond"};
  for (const auto& sprite : model::sprites()) {
    // Hour-plate sprites read everything by default. Their card slot drops $timeformat, the minute
    // plate drops $hour, and the second plate reads $second plus $millisecond, except for the
    // upper sprite, which reads $second alone.
    const Names* expected = &hour;
    if (sprite.plate == model::Plate::Second) {
      expected = sprite.role == model::Role::Upper ? &second_upper : &second;
    } else if (sprite.plate == model::Plate::Minute) {
      expected = &minute;
    } else if (sprite.slot == model::Slot::Card) {
      expected = &hour_card;
    }
    EXPECT_EQ(variables_in(formula_of(sprite.id)), *expected) << sprite.id;
  }
}

TEST(TessaryMetadata, FormulasUseOnlyWholeNumbersComparisonsAndIf) {
  // Each token may have white space in front of it. "if(" is a single token, and "and" and "lt"
  // must end at a word boundary.
  static const std::regex token(R"(\s*(\$[a-z_]+|[0-9]+|if\(|and\b|lt\b|!=|==|[-+*/%(),]))");
  for (const auto& sprite : model::sprites()) {
    std::string formula = formula_of(sprite.id);
    int depth = 0;
    std::size_t pos = 0;
    std::smatch match;
    while (pos < formula.size()) {
      std::string rest = formula.substr(pos);
      // match_continuous anchors the match at the start of the remaining text, so any character
      // outside the token set fails here.
      ASSERT_TRUE(std::regex_search(rest, match, token, std::regex_constants::match_continuous))
          << sprite.id << " at " << rest.substr(0, 20);
      std::string piece = match[1].str();
      // Both "(" and "if(" open a level. The depth must never go negative and must end at zero,
      // which means the parentheses balance.
      depth += piece == "(" || piece == "if(";
      depth -= piece == ")";
      ASSERT_GE(depth, 0) << sprite.id;
      pos += static_cast<std::size_t>(match.length(0));
    }
    EXPECT_EQ(depth, 0) << sprite.id;
  }
}

TEST(TessaryMetadata, TheHourTensAndOnesFlapsHaveTheLongestFormulas) {
  std::size_t tens = formula_of("hour_tens_flap").size();
  // The two hour flaps must have formulas of exactly the same length, and no sprite's formula may
  // be longer.
  EXPECT_EQ(formula_of("hour_ones_flap").size(), tens);
  for (const auto& sprite : model::sprites()) {
    EXPECT_LE(formula_of(sprite.id).size(), tens) << sprite.id;
  }
}

}  // namespace
}  // namespace quarn::testing
