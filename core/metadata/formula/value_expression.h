#pragma once
// A face formula as written, with its compiled form. Copies share the compiled formula,
// which never changes, so copies may be evaluated from any thread.

#include "base/result.h"
#include "core/metadata/formula/clock_time.h"
#include "core/metadata/formula/formula.h"
#include "core/metadata/formula/formula_value.h"
#include "core/settings/settings.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quarn {

struct MidnightFormula;

class ValueExpression {
 public:
  ValueExpression(std::string source, std::shared_ptr<const Formula> formula)
      : source_(std::move(source)), formula_(std::move(formula)) {}

  // Compiles `text` against the face options and tries it once at 00:00:00.000.
  // Fails with "formula '{}' does not parse: {}" or "formula '{}' fails: {}".
  static Result<ValueExpression> compile(std::string_view text, const Settings& options);

  // As compile, also handing back the value of the trial, for callers that check it.
  static Result<MidnightFormula> compile_with_midnight_value(std::string_view text,
                                                             const Settings& options);

  // The value at `time` (see Formula::evaluate); fails with "formula '{}' fails: {}".
  Result<FormulaValue> evaluate(std::optional<ClockTime> time) const;

  // The value at `time` as a number: a truth value is 1 or 0, a text is read as a
  // decimal number; a colour, a text that is no number and a failure give 0.
  float number(ClockTime time) const;

  bool uses_variable(std::string_view name) const { return formula_->uses_variable(name); }

  // The formula exactly as written in the face.
  const std::string& source() const { return source_; }
  const Formula& formula() const { return *formula_; }

  // ValueExpression("source") with the source quoted and escaped.
  std::string debug_form() const;

 private:
  std::string source_;
  std::shared_ptr<const Formula> formula_;
};

// A compiled formula with its value at 00:00:00.000.
struct MidnightFormula {
  ValueExpression expression;
  FormulaValue value;
};

}  // namespace quarn
