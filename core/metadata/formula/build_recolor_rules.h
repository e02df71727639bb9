#pragma once
// The style rules' values as orders for the drawing: the ids to hide and the
// recolouring rules.

#include "core/metadata/formula/recolor_rule.h"
#include "core/metadata/formula/rule_values.h"
#include "core/metadata/style_rule.h"

#include <span>
#include <string>
#include <vector>

namespace quarn {

struct StyleOrders {
  std::vector<std::string> hidden_ids;     // of the show rules that give false, in order
  std::vector<RecolorRule> recolor_rules;  // of the tint and fill rules, in rule order
};

// A show rule that gives false hides its ids; a tint rule with a colour recolours its
// ids from its `from` colour to the value, a fill rule with a colour fills them with
// it. Rules without a value, and show rules that give true, change nothing.
StyleOrders build_recolor_rules(std::span<const StyleRule> rules, RuleValuesView values);

}  // namespace quarn
