/*
 * Checks rule_value, which evaluates a style rule at a time and keeps the result only if it fits
 * the rule's kind: a truth value for show rules and a colour for tint and fill rules. It also
 * checks rule_values_equal on lists of values. longest_changed_fade picks the longest fade among
 * rules whose values changed.
 */
#include "core/metadata/formula/rule_values.h"

#include "tests/core/metadata/formula/formula_support.h"
#include "tests/core/metadata/formula/style_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace quarn {
namespace {

using namespace std::chrono_literals;
using testing::at;

// Prints "none" for a nullopt value, and otherwise prints as the shared value_text does.
std::string value_text(const std::optional<FormulaValue>& value) {
  return value ? testing::value_text(*value) : "none";
}

TEST(RuleValue, ShowRulesTakeTruthValues) {
  // Text spelling a truth value is accepted, but "True", numbers and colours give none. The last
  // formula divides by $hour - 5, which is zero at 05:00, and it also gives none.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"true", "Bool(true)"},        {"\" false\n\"", "Bool(false)"},
      {"\"True\"", "none"},          {"1", "none"},
      {"#ff0000", "none"},           {"10 / ($hour - 5) gt 0", "none"},
  };
  for (const auto& [formula, value] : cases) {
    EXPECT_EQ(value_text(rule_value(testing::show_rule({"a"}, formula), at(5, 0))), value)
        << formula;
  }
}

TEST(RuleValue, TintAndFillRulesTakeColours) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"#FF8000", "Color(#ff8000)"},
      {"\" 00ff00 \"", "Color(#00ff00)"},
      {"\"green\"", "none"},
      {"true", "none"},
      {"if($hour == 5, 1, #ff0000)", "none"},
  };
  for (const auto& [formula, value] : cases) {
    EXPECT_EQ(value_text(rule_value(testing::tint_rule({"a"}, {}, formula), at(5, 0))), value)
        << formula;
    EXPECT_EQ(value_text(rule_value(testing::fill_rule({"a"}, formula), at(5, 0))), value)
        << formula;
  }
}

TEST(RuleValue, ValuesReadingTheSecondStayEqualWithinASecond) {
  // $second is 3 at both 01:02:03.000 and .999, so the values are equal. At :04 the parity flips.
  const std::vector<StyleRule> rules{testing::show_rule({"a"}, "$second % 2 == 0")};
  const RuleValues early{rule_value(rules[0], at(1, 2, 3, 0))};
  const RuleValues late{rule_value(rules[0], at(1, 2, 3, 999))};
  const RuleValues next{rule_value(rules[0], at(1, 2, 4, 0))};
  EXPECT_TRUE(rule_values_equal(early, late));
  EXPECT_FALSE(rule_values_equal(late, next));
}

TEST(RuleValuesEqual, ComparesEntryByEntry) {
  const FormulaValue one = FormulaValue::from_number(1);
  const FormulaValue nan = FormulaValue::from_number(std::nan(""));
  const FormulaValue red = FormulaValue::from_color({255, 0, 0});
  const FormulaValue text = FormulaValue::from_text("#ff0000");
  // A NaN never equals itself, so a NaN entry always counts as changed. 0.0 equals -0.0, text
  // compares case-sensitively, a colour differs from the same colour as text, and lists of
  // different lengths differ.
  const struct {
    RuleValues first, second;
    bool equal;
  } cases[] = {
      {{}, {}, true},
      {{std::nullopt}, {std::nullopt}, true},
      {{std::nullopt}, {one}, false},
      {{one, red}, {one, red}, true},
      {{one, red}, {one, FormulaValue::from_color({255, 0, 1})}, false},
      {{red}, {text}, false},
      {{FormulaValue::from_bool(true)}, {one}, false},
      {{nan}, {nan}, false},
      {{FormulaValue::from_number(0.0)}, {FormulaValue::from_number(-0.0)}, true},
      {{text}, {FormulaValue::from_text("#FF0000")}, false},
      {{one}, {one, one}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(rule_values_equal(c.first, c.second), c.equal);
}

TEST(LongestChangedFade, TakesTheLongestFadeOfTheChangedRules) {
  const FormulaValue on = FormulaValue::from_bool(true);
  const FormulaValue off = FormulaValue::from_bool(false);
  // Rule "c" has no fade, so a change to it alone gives nullopt.
  const std::vector<StyleRule> rules{
      testing::show_rule({"a"}, "true", 200ms), testing::show_rule({"b"}, "true", 500ms),
      testing::show_rule({"c"}, "true"), testing::show_rule({"d"}, "true", 1s)};
  const struct {
    RuleValues old_values, new_values;
    std::optional<FadeDuration> fade;
  } cases[] = {
      {{on, on, on, on}, {off, off, on, on}, 500ms},
      {{on, on, on, on}, {off, on, on, on}, 200ms},
      {{on, on, on, on}, {on, on, off, on}, std::nullopt},
      {{on, on, on, on}, {on, on, on, on}, std::nullopt},
      {{on, on, on, std::nullopt}, {on, on, on, on}, 1s},
      {{on, on, on, on}, {on, on, on, std::nullopt}, 1s},
      {{on}, {off, off, off, off}, 200ms},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(longest_changed_fade(rules, c.old_values, c.new_values), c.fade);
  }
}

}  // namespace
}  // namespace quarn
