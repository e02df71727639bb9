#pragma once
// The values of a face's style rules at a time, and how two sets of them compare.

#include "core/metadata/fade_duration.h"
#include "core/metadata/formula/clock_time.h"
#include "core/metadata/formula/formula_value.h"
#include "core/metadata/style_rule.h"

#include <optional>
#include <span>
#include <vector>

namespace quarn {

// One entry per style rule, in the order of the rules: a Bool for a show rule, a Color
// for a tint or fill rule, or nothing when the rule has no value at that time.
using RuleValues = std::vector<std::optional<FormulaValue>>;
using RuleValuesView = std::span<const std::optional<FormulaValue>>;

// The rule's value at `time`. A show rule takes a truth value or the text "true" or
// "false"; a tint or fill rule a colour or a text that reads as one. A failure and
// any other value give nothing.
std::optional<FormulaValue> rule_value(const StyleRule& rule, ClockTime time);

// Entry by entry: two empty entries are equal, numbers compare as floats (NaN equals
// nothing), everything else by kind and payload. Lists of different lengths differ.
bool rule_values_equal(RuleValuesView first, RuleValuesView second);

// The longest fade of the rules whose value differs between `old_values` and
// `new_values` (a value that comes or goes counts), or nothing when none of them has
// a fade.
std::optional<FadeDuration> longest_changed_fade(std::span<const StyleRule> rules,
                                                 RuleValuesView old_values,
                                                 RuleValuesView new_values);

}  // namespace quarn
