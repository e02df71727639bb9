/*
 * Compiles a formula and evaluates it once at a default ClockTime, so callers can check the kind
 * of value it gives; both kinds of failure pass their error on unchanged.
 */
#include "core/metadata/parser/midnight_formula.h"

namespace quarn {

Result<MidnightFormula> compile_at_midnight(std::string_view text, const Settings& options) {
  Result<ValueExpression> expression = ValueExpression::compile(text, options);
  if (!expression.ok()) return fail_with(std::move(expression).error());
  Result<FormulaValue> value = expression->evaluate(ClockTime{});
  if (!value.ok()) return fail_with(std::move(value).error());
  return MidnightFormula{std::move(expression).value(), std::move(value).value()};
}

}  // namespace quarn
