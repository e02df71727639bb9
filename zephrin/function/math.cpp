/*
 * Adapts plain double functions into built-ins. Each adapter unpacks one number or a pair through
 * expect_number, returns the checker's error unchanged, and wraps the result as a Float or a
 * Boolean. The header templates bind a particular function at compile time.
 */
#include "zephrin/function/math.h"

#include "zephrin/expect.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace quarn::zephrin::builtins {

Outcome apply_to_number(const Value& argument, NumberFunction function) {
  auto number = expect_number(argument);
  if (!number) return forward_error(std::move(number));
  return Value::from_float(function(*number));
}

Outcome apply_to_number_pair(const Value& argument, NumberPairFunction function) {
  auto pair = expect_pair(argument, expect_number);
  if (!pair) return forward_error(std::move(pair));
  return Value::from_float(function(pair->first, pair->second));
}

Outcome test_number(const Value& argument, NumberTest test) {
  auto number = expect_number(argument);
  if (!number) return forward_error(std::move(number));
  return Value::from_boolean(test(*number));
}

// Example: x = 0.5 gives 2x / (1 - x) = 2, and 0.5 * log1p(2) is about 0.549.
double inverse_hyperbolic_tangent(double x) { return 0.5 * std::log1p(2 * x / (1 - x)); }

Outcome absolute(const Value& argument) {
  if (const double* number = argument.as_float()) return Value::from_float(std::fabs(*number));
  if (const std::int64_t* number = argument.as_int()) {
    // Negating the smallest Int would overflow; it stays as it is.
    if (*number >= 0 || *number == std::numeric_limits<std::int64_t>::min()) return argument;
    return Value::from_int(-*number);
  }
  return fail_with(EngineError::NotNumber{argument});
}

}  // namespace quarn::zephrin::builtins
