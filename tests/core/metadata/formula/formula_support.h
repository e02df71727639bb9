#pragma once
// Helpers for the formula tests: formulas compiled against test options, with their
// results as one-line texts.

#include "base/result.h"
#include "core/metadata/formula/clock_time.h"
#include "core/metadata/formula/formula_value.h"
#include "core/settings/settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarn::testing {

// Number(1.5), Bool(true), Color(#ff8000), Text("abc") or "error: " and the message.
std::string value_text(const Result<FormulaValue>& value);

// `text` compiled with ValueExpression::compile and evaluated at `time`, as value_text
// gives it; a compile error also shows as "error: ".
std::string evaluated(std::string_view text, std::optional<ClockTime> time,
                      const Settings& options = {});

// The time hh:mm:ss.mmm.
ClockTime at(unsigned hour, unsigned minute, unsigned second = 0, unsigned millisecond = 0);

}  // namespace quarn::testing
