/*
 * Turns each style rule's evaluated value into drawing orders. A show rule whose value is false
 * adds its ids to the hidden list, and a colour rule whose value is a colour adds one recolour
 * rule, all in rule order. Rules and values are paired by index.
 */
#include "core/metadata/formula/build_recolor_rules.h"

#include <algorithm>
#include <cstddef>

namespace quarn {
namespace {

void add_orders(const StyleRule& rule, const FormulaValue& value, StyleOrders& orders) {
  if (rule.kind.is_show()) {
    const bool* shown = value.bool_value();
    // A true value, or a value that is not a bool, changes nothing.
    if (shown && !*shown) {
      orders.hidden_ids.insert(orders.hidden_ids.end(), rule.ids.begin(), rule.ids.end());
    }
    return;
  }
  const Rgb* color = value.color_value();
  if (color == nullptr) return;
  // A tint recolours from the rule's own from colour to the value, with fill false; otherwise a
  // fill puts the value in color and leaves to as a default Rgb.
  if (const auto* tint = rule.kind.tint()) {
    orders.recolor_rules.push_back({rule.ids, false, tint->from, *color});
  } else {
    orders.recolor_rules.push_back({rule.ids, true, *color, Rgb{}});
  }
}

}  // namespace

StyleOrders build_recolor_rules(std::span<const StyleRule> rules, RuleValuesView values) {
  StyleOrders orders;
  // Only indices that have both a rule and a value are visited; any extra rules or values are
  // ignored.
  const std::size_t count = std::min(rules.size(), values.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (values[i]) add_orders(rules[i], *values[i], orders);
  }
  return orders;
}

}  // namespace quarn
