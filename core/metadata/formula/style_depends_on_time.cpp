/*
 * Decides whether a face's style can change during the day by evaluating each rule value and the
 * size with no time at all, and counting a failure as a read of the time.
 */
#include "core/metadata/formula/style_depends_on_time.h"

#include <algorithm>

namespace quarn {
namespace {

bool fails_without_time(const ValueExpression& expression) {
  return !expression.formula().evaluate(std::nullopt).ok();
}

}  // namespace

bool style_depends_on_time(const ClockMetadata& metadata) {
  const bool rule_depends = std::ranges::any_of(
      metadata.rules, [](const StyleRule& rule) { return fails_without_time(rule.value); });
  return rule_depends || (metadata.size && fails_without_time(*metadata.size));
}

}  // namespace quarn
