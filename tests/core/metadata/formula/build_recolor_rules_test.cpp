/*
 * Checks build_recolor_rules, which pairs each style rule with the value at the same index. Show
 * rules whose value is false add their ids to hidden_ids. Tint and fill rules with a colour become
 * recolor_rules in rule order. A missing value (nullopt) drops its rule, and the walk ends at the
 * shorter of the two lists.
 */
#include "core/metadata/formula/build_recolor_rules.h"

#include "tests/core/metadata/formula/style_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

using testing::fill_rule;
using testing::show_rule;
using testing::tint_rule;

const Rgb red{255, 0, 0};
const Rgb green{0, 255, 0};
const Rgb blue{0, 0, 255};

TEST(BuildRecolorRules, HidesTheIdsOfShowRulesGivingFalse) {
  const std::vector<StyleRule> rules{show_rule({"a", "b"}, "false"), show_rule({"c"}, "true"),
                                     show_rule({"d"}, "false"), show_rule({"e"}, "false")};
  // The fourth value is nullopt, so "e" is not hidden even though its formula says false; only the
  // evaluated value counts.
  const RuleValues values{FormulaValue::from_bool(false), FormulaValue::from_bool(true),
                          FormulaValue::from_bool(false), std::nullopt};
  const StyleOrders orders = build_recolor_rules(rules, values);
  EXPECT_EQ(orders.hidden_ids, (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_TRUE(orders.recolor_rules.empty());
}

TEST(BuildRecolorRules, TintsAndFillsKeepTheOrderOfTheRules) {
  const std::vector<StyleRule> rules{
      fill_rule({"x"}, "#0000ff"), tint_rule({"y", "z"}, red, "#00ff00"),
      tint_rule({"w"}, red, "#ff0000"), tint_rule({"v"}, red, "#00ff00")};
  // The fill for "x" becomes an entry with the flag true and an empty second colour. Each tint
  // keeps its from colour and takes the value as its target. The last tint has no value and
  // disappears.
  const RuleValues values{FormulaValue::from_color(blue), FormulaValue::from_color(green),
                          FormulaValue::from_color(red), std::nullopt};
  const StyleOrders orders = build_recolor_rules(rules, values);
  EXPECT_TRUE(orders.hidden_ids.empty());
  // A tint to its own colour is still an order; recolouring ignores it.
  EXPECT_EQ(orders.recolor_rules, (std::vector<RecolorRule>{
                                      {{"x"}, true, blue, {}},
                                      {{"y", "z"}, false, red, green},
                                      {{"w"}, false, red, red},
                                  }));
}

TEST(BuildRecolorRules, StopsAtTheShorterList) {
  const std::vector<StyleRule> rules{show_rule({"a"}, "false"), show_rule({"b"}, "false")};
  // Only one value is given for two rules, so "b" is never looked at and stays visible.
  const RuleValues values{FormulaValue::from_bool(false)};
  EXPECT_EQ(build_recolor_rules(rules, values).hidden_ids, std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace quarn
