#pragma once
// Helpers for the tables of built-in function cases: short value makers named like the
// debug forms they print as, and one call that gives a result's debug form or an
// error's message.

#include "zephrin/function/builtin.h"
#include "zephrin/value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace quarn::zephrin::testing {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr std::int64_t int_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int_max = std::numeric_limits<std::int64_t>::max();

inline Value String(std::string_view text) { return Value::from_text(text); }
inline Value Float(double number) { return Value::from_float(number); }
inline Value Int(std::int64_t number) { return Value::from_int(number); }
inline Value Boolean(bool truth) { return Value::from_boolean(truth); }
inline Value Tuple(Value::Tuple elements) { return Value::from_tuple(std::move(elements)); }
inline Value Empty() { return Value::empty(); }

// The debug form of the result of the named built-in, or the message of its error.
inline std::string call(std::string_view name, const Value& argument) {
  const std::optional<BuiltinFunction> function = builtin_function(name);
  if (!function) return "no built-in named " + std::string(name);
  const auto result = function->call(argument);
  return result.ok() ? result.value().debug_form() : result.error().message();
}

struct Case {
  std::string_view name;
  Value argument;
  std::string expected;  // a result's debug form or an error's message
};

inline void expect_cases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(call(c.name, c.argument), c.expected)
        << c.name << " of " << c.argument.debug_form();
  }
}

}  // namespace quarn::zephrin::testing
