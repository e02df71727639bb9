/*
 * Implements the formula test helpers. value_text turns a Result<FormulaValue> into one line by
 * visiting its payload. evaluated compiles, evaluates and renders a formula, and a compile error
 * takes the same "error: " prefix as an evaluation error. at builds a ClockTime.
 */
#include "tests/core/metadata/formula/formula_support.h"

#include "base/float_text.h"
#include "base/quoted.h"
#include "core/metadata/formula/value_expression.h"
#include "core/settings/color_text.h"

#include <type_traits>

namespace quarn::testing {

std::string value_text(const Result<FormulaValue>& value) {
  if (!value.ok()) return "error: " + value.error().message;
  return std::visit(
      [](const auto& payload) -> std::string {
        using T = std::decay_t<decltype(payload)>;
        // Numbers go through float_text, so 2.0 prints as Number(2). Text goes through quoted, so
        // inner quotes show escaped.
        if constexpr (std::is_same_v<T, double>) return "Number(" + float_text(payload) + ")";
        if constexpr (std::is_same_v<T, bool>) return payload ? "Bool(true)" : "Bool(false)";
        if constexpr (std::is_same_v<T, Rgb>) return "Color(" + format_color(payload) + ")";
        if constexpr (std::is_same_v<T, std::string>) return "Text(" + quoted(payload) + ")";
      },
      value.value().variant());
}

std::string evaluated(std::string_view text, std::optional<ClockTime> time,
                      const Settings& options) {
  // Options are given at compile time, and the time is given only to evaluate.
  const auto expression = ValueExpression::compile(text, options);
  if (!expression.ok()) return "error: " + expression.error().message;
  return value_text(expression.value().evaluate(time));
}

ClockTime at(unsigned hour, unsigned minute, unsigned second, unsigned millisecond) {
  return ClockTime{hour, minute, second, millisecond};
}

}  // namespace quarn::testing
