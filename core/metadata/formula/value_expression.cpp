#include "core/metadata/formula/value_expression.h"

#include "base/quoted.h"
#include "core/metadata/formula/compile_formula.h"
#include "core/metadata/formula/decimal_number_text.h"

#include <type_traits>

namespace quarn {

Result<ValueExpression> ValueExpression::compile(std::string_view text, const Settings& options) {
  auto formula = compile_formula(text, options);
  if (!formula.ok()) return fail("formula '{}' does not parse: {}", text, formula.error().message);
  ValueExpression expression(std::string(text), std::move(formula).value());
  // The formula's own evaluation: its error is wrapped here, once.
  const auto trial = expression.formula().evaluate(ClockTime{});
  if (!trial.ok()) return fail("formula '{}' fails: {}", text, trial.error().message);
  return expression;
}

Result<FormulaValue> ValueExpression::evaluate(std::optional<ClockTime> time) const {
  auto value = formula_->evaluate(time);
  if (!value.ok()) return fail("formula '{}' fails: {}", source_, value.error().message);
  return value;
}

float ValueExpression::number(ClockTime time) const {
  const auto value = formula_->evaluate(time);
  if (!value.ok()) return 0;
  return std::visit(
      [](const auto& payload) -> float {
        using T = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<T, double>) {
          return static_cast<float>(payload);
        } else if constexpr (std::is_same_v<T, bool>) {
          return payload ? 1 : 0;
        } else if constexpr (std::is_same_v<T, std::string>) {
          return static_cast<float>(parse_decimal_number(payload).value_or(0));
        } else {
          return 0;  // a colour
        }
      },
      value.value().variant());
}

std::string ValueExpression::debug_form() const {
  return "ValueExpression(" + quoted(source_) + ")";
}

}  // namespace quarn
