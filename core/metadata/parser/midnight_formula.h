#pragma once
// A face formula compiled and read at midnight, the time at which the metadata checks
// the kind of its value.

#include "base/result.h"
#include "core/metadata/formula/formula_value.h"
#include "core/metadata/formula/value_expression.h"
#include "core/settings/settings.h"

#include <string_view>

namespace quarn {

struct MidnightFormula {
  ValueExpression expression;
  FormulaValue value;  // at 00:00:00.000
};

// Fails with the compile error, or with "formula '{}' fails: {}".
Result<MidnightFormula> compile_at_midnight(std::string_view text, const Settings& options);

}  // namespace quarn
