#pragma once
// What a face formula's evaluation reads: the time variables (when evaluated at a time),
// the face options and the colour functions. Made for one evaluation and dropped after.

#include "core/metadata/formula/clock_time.h"
#include "core/metadata/formula/option_values.h"
#include "zephrin/eval_context.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace quarn {

class FormulaContext final : public zephrin::EvalContext {
 public:
  FormulaContext(std::optional<ClockTime> time, std::span<const OptionValue> options);

  // "__hour", "__minute", "__second", "__millisecond" and "__hour12" while a time is
  // given, hiding options of those names; otherwise the option named by the identifier
  // without its "__". Identifiers without "__" have no value.
  const zephrin::Value* get_value(std::string_view identifier) const override;

  // Whether `identifier` names one of the time variables ("__hour" and so on), whose
  // values change from one evaluation to the next.
  static bool is_time_variable(std::string_view identifier);

  // mix, darken and lighten; every other name is left to the built-in functions.
  Result<zephrin::Value, zephrin::EngineError> call_function(
      std::string_view identifier, const zephrin::Value& argument) const override;

 private:
  const zephrin::Value* time_value(std::string_view name) const;

  // hour, minute, second, millisecond and hour12, in that order.
  std::optional<std::array<zephrin::Value, 5>> time_values_;
  std::span<const OptionValue> options_;
};

}  // namespace quarn
