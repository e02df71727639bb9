/*
 * Each rounding built-in passes a capture-free lambda, converted to a plain function pointer, to
 * apply_to_number, which checks the argument and wraps the result as a Float.
 */
#include "zephrin/function/rounding.h"

#include "zephrin/function/math.h"

#include <cmath>

namespace quarn::zephrin::builtins {

Outcome round_down(const Value& argument) {
  return apply_to_number(argument, [](double x) { return std::floor(x); });
}

Outcome round_nearest(const Value& argument) {
  return apply_to_number(argument, [](double x) { return std::round(x); });
}

Outcome round_up(const Value& argument) {
  return apply_to_number(argument, [](double x) { return std::ceil(x); });
}

}  // namespace quarn::zephrin::builtins
