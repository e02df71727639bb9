/*
 * Compiles face formulas, tries each one once at midnight, and evaluates them later with errors
 * that quote the source text. compile is compile_with_midnight_value with the trial value dropped,
 * and evaluate and number both run the shared compiled formula, number folding every failure into
 * 0.
 */
#include "core/metadata/formula/value_expression.h"

#include "base/quoted.h"
#include "core/metadata/formula/compile_formula.h"
#include "core/metadata/formula/formula_value_reading.h"

namespace quarn {

Result<ValueExpression> ValueExpression::compile(std::string_view text, const Settings& options) {
  Result<MidnightFormula> compiled = compile_with_midnight_value(text, options);
  if (!compiled.ok()) return forward_error(std::move(compiled));
  return std::move(compiled->expression);
}

Result<MidnightFormula> ValueExpression::compile_with_midnight_value(std::string_view text,
                                                                     const Settings& options) {
  auto formula = compile_formula(text, options);
  if (!formula.ok()) return fail("formula '{}' does not parse: {}", text, formula.error().message);
  ValueExpression expression(std::string(text), std::move(formula).value());
  // The formula's own evaluation: its error is wrapped here, once.
  Result<FormulaValue> trial = expression.formula().evaluate(ClockTime{});
  // A formula that fails at ClockTime{} is rejected here, so every compiled expression has at
  // least one time it evaluates at.
  if (!trial.ok()) return fail("formula '{}' fails: {}", text, trial.error().message);
  return MidnightFormula{std::move(expression), std::move(trial).value()};
}

Result<FormulaValue> ValueExpression::evaluate(std::optional<ClockTime> time) const {
  auto value = formula_->evaluate(time);
  if (!value.ok()) return fail("formula '{}' fails: {}", source_, value.error().message);
  return value;
}

float ValueExpression::number(ClockTime time) const {
  const auto value = formula_->evaluate(time);
  if (!value.ok()) return 0;
  // The truth value is checked before as_number, so true and false give 1 and 0 whatever as_number
  // would make of them.
  if (const bool* truth = value->bool_value()) return *truth ? 1 : 0;
  return static_cast<float>(as_number(*value).value_or(0));
}

std::string ValueExpression::debug_form() const {
  return "ValueExpression(" + quoted(source_) + ")";
}

}  // namespace quarn
