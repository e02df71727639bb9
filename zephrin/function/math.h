#pragma once
// Floating-point mathematics on numbers (a Float, or an Int converted to the nearest
// Float). Results outside a function's domain are NaN or infinities, never errors.

#include "zephrin/function/argument.h"

namespace quarn::zephrin::builtins {

using NumberFunction = double (*)(double);
using NumberPairFunction = double (*)(double, double);
using NumberTest = bool (*)(double);

// A Float from one number.
Outcome apply_to_number(const Value& argument, NumberFunction function);
// A Float from a pair of numbers, checking the first before the second.
Outcome apply_to_number_pair(const Value& argument, NumberPairFunction function);
// A Boolean from one number.
Outcome test_number(const Value& argument, NumberTest test);

template <NumberFunction Function>
Outcome of_number(const Value& argument) {
  return apply_to_number(argument, Function);
}

template <NumberPairFunction Function>
Outcome of_number_pair(const Value& argument) {
  return apply_to_number_pair(argument, Function);
}

template <NumberTest Test>
Outcome number_is(const Value& argument) {
  return test_number(argument, Test);
}

// The inverse hyperbolic tangent as 0.5 * log1p(2x / (1 - x)): 1 gives infinity, -1
// negative infinity, and numbers beyond them NaN.
double inverse_hyperbolic_tangent(double x);

// A Float with its sign bit cleared, or an Int's absolute value; the smallest Int,
// which has no positive counterpart, gives itself.
Outcome absolute(const Value& argument);

}  // namespace quarn::zephrin::builtins
