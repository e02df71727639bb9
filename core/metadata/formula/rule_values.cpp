/*
 * Evaluates style rules at a time and compares the results. A show rule's value is normalised to a
 * Bool and every other rule's to a colour. A rule gives nothing when its evaluation fails or its
 * value does not read as that kind. Two lists of such values are compared element by element, and
 * the fade is chosen among the rules whose values differ.
 */
#include "core/metadata/formula/rule_values.h"

#include "core/metadata/formula/formula_value_reading.h"

#include <algorithm>
#include <cstddef>

namespace quarn {

std::optional<FormulaValue> rule_value(const StyleRule& rule, ClockTime time) {
  // An evaluation error is dropped, and the rule gives nothing, which build_recolor_rules treats
  // as no change.
  const auto value = rule.value.formula().evaluate(time);
  if (!value.ok()) return std::nullopt;
  if (rule.kind.is_show()) {
    // For example the text " false " becomes the Bool false, while a number gives nothing.
    if (const std::optional<bool> shown = as_bool(*value)) return FormulaValue::from_bool(*shown);
  } else if (const std::optional<Rgb> color = as_color(*value)) {
    return FormulaValue::from_color(*color);
  }
  return std::nullopt;
}

// Lists of different lengths compare unequal.
bool rule_values_equal(RuleValuesView first, RuleValuesView second) {
  // std::optional and FormulaValue compare as required: empty equals empty only, and
  // numbers compare as floats.
  return std::ranges::equal(first, second);
}

std::optional<FadeDuration> longest_changed_fade(std::span<const StyleRule> rules,
                                                 RuleValuesView old_values,
                                                 RuleValuesView new_values) {
  // Only indices present in all three spans are compared.
  const std::size_t count = std::min({rules.size(), old_values.size(), new_values.size()});
  std::optional<FadeDuration> longest;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<FadeDuration>& fade = rules[i].fade;
    // A rule without a fade is skipped, as is a rule whose value is unchanged, nothing to nothing
    // included.
    if (!fade || old_values[i] == new_values[i]) continue;
    // For example changed rules with fades of 200 ms and 500 ms give 500 ms; on a tie the earlier
    // rule is kept, and with no changed rule that has a fade the result is nothing.
    if (!longest || *fade > *longest) longest = fade;
  }
  return longest;
}

}  // namespace quarn
