#include "core/metadata/formula/rule_values.h"

#include "base/white_space.h"
#include "core/settings/color_text.h"

#include <algorithm>
#include <cstddef>

namespace quarn {
namespace {

std::optional<FormulaValue> shown(const FormulaValue& value) {
  if (value.bool_value()) return value;
  const std::string* text = value.text_value();
  if (text == nullptr) return std::nullopt;
  const std::string_view word = trim_white_space(*text);
  if (word == "true") return FormulaValue::from_bool(true);
  if (word == "false") return FormulaValue::from_bool(false);
  return std::nullopt;
}

std::optional<FormulaValue> colored(const FormulaValue& value) {
  if (value.color_value()) return value;
  const std::string* text = value.text_value();
  if (text == nullptr) return std::nullopt;
  if (const auto color = parse_color(*text)) return FormulaValue::from_color(*color);
  return std::nullopt;
}

}  // namespace

std::optional<FormulaValue> rule_value(const StyleRule& rule, ClockTime time) {
  const auto value = rule.value.formula().evaluate(time);
  if (!value.ok()) return std::nullopt;
  return rule.kind.is_show() ? shown(value.value()) : colored(value.value());
}

bool rule_values_equal(RuleValuesView first, RuleValuesView second) {
  // std::optional and FormulaValue compare as required: empty equals empty only, and
  // numbers compare as floats.
  return std::ranges::equal(first, second);
}

std::optional<FadeDuration> longest_changed_fade(std::span<const StyleRule> rules,
                                                 RuleValuesView old_values,
                                                 RuleValuesView new_values) {
  const std::size_t count = std::min({rules.size(), old_values.size(), new_values.size()});
  std::optional<FadeDuration> longest;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<FadeDuration>& fade = rules[i].fade;
    if (!fade || old_values[i] == new_values[i]) continue;
    if (!longest || *fade > *longest) longest = fade;
  }
  return longest;
}

}  // namespace quarn
