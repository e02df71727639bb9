#pragma once
// A compiled face formula. Immutable once made: any number of threads may evaluate it
// at the same time.

#include "base/result.h"
#include "core/metadata/formula/clock_time.h"
#include "core/metadata/formula/formula_value.h"

#include <optional>
#include <string_view>

namespace quarn {

class Formula {
 public:
  virtual ~Formula() = default;

  // The value at `time`; without a time the variables $hour, $minute, $second,
  // $millisecond and $hour12 do not exist. Fails with the text the face author reads.
  virtual Result<FormulaValue> evaluate(std::optional<ClockTime> time) const = 0;

  // Whether the formula reads or assigns the variable $`name` anywhere, in any branch.
  virtual bool uses_variable(std::string_view name) const = 0;
};

}  // namespace quarn
