/*
 * Answers the engine's lookups during one evaluation. An identifier must carry the engine variable
 * prefix; time names are tried before options, and every function call goes to the colour
 * functions. The five time values are built once at construction in the same order as time_names,
 * so a name's index in time_names finds its value.
 */
#include "core/metadata/formula/formula_context.h"

#include "core/metadata/formula/color_functions.h"
#include "core/metadata/formula/translate_formula.h"

#include <algorithm>
#include <cstddef>

namespace quarn {
namespace {

using zephrin::Value;

constexpr std::array<std::string_view, 5> time_names{"hour", "minute", "second",
                                                     "millisecond", "hour12"};

std::array<Value, 5> time_values_of(const ClockTime& time) {
  // 0 is 12 o'clock, 13 is 1 o'clock.
  const std::uint32_t hour12 = (time.hour + 11) % 12 + 1;
  // For example hour 0 gives (0 + 11) % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12, and hour 13
  // gives 24 % 12 + 1 = 1.
  return {Value::from_int(time.hour), Value::from_int(time.minute), Value::from_int(time.second),
          Value::from_int(time.millisecond), Value::from_int(hour12)};
}

}  // namespace

FormulaContext::FormulaContext(std::optional<ClockTime> time, std::span<const OptionValue> options)
    : options_(options) {
  // Without a time the optional stays empty and time_value finds nothing, so a time name falls
  // through to an option of that name, if there is one.
  if (time) time_values_ = time_values_of(*time);
}

const Value* FormulaContext::get_value(std::string_view identifier) const {
  if (!identifier.starts_with(engine_variable_prefix)) return nullptr;
  const std::string_view name = identifier.substr(engine_variable_prefix.size());
  if (const Value* value = time_value(name)) return value;
  // A linear scan in which the first option with the name wins.
  for (const OptionValue& option : options_) {
    if (option.name == name) return &option.value;
  }
  return nullptr;
}

// Depends only on the name, not on whether any context has a time.
bool FormulaContext::is_time_variable(std::string_view identifier) {
  if (!identifier.starts_with(engine_variable_prefix)) return false;
  const std::string_view name = identifier.substr(engine_variable_prefix.size());
  return std::find(time_names.begin(), time_names.end(), name) != time_names.end();
}

const Value* FormulaContext::time_value(std::string_view name) const {
  if (!time_values_) return nullptr;
  for (std::size_t i = 0; i < time_names.size(); ++i) {
    // Returns a pointer into time_values_, which stays valid only while this context lives.
    if (time_names[i] == name) return &(*time_values_)[i];
  }
  return nullptr;
}

Result<Value, zephrin::EngineError> FormulaContext::call_function(std::string_view identifier,
                                                                   const Value& argument) const {
  // The colour functions' result is passed on unchanged, including their UnboundFunction failure
  // for other names.
  return call_color_function(identifier, argument);
}

}  // namespace quarn
