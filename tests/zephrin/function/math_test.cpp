/*
 * Cases for the math:: built-ins. Results that are exact are compared as debug strings through
 * expect_cases, and transcendental results are compared through expect_approximately. Ints are
 * accepted wherever a number is, results come back as Floats except from abs, and inputs outside a
 * function's domain give NaN or an infinity instead of an error.
 */
#include "tests/zephrin/function/builtin_call.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quarn::zephrin {
namespace {

using namespace testing;

using std::numbers::pi;

// A Float close to `expected` (within four units in the last place), or NaN for NaN.
struct ApproximateCase {
  std::string_view name;
  Value argument;
  double expected;
};

// builtin_function's result is dereferenced without a check, so every name here must exist. ASSERT
// stops the test on an error or a non-Float result. NaN is checked with isnan because it never
// compares equal, and EXPECT_DOUBLE_EQ allows four ULPs.
void expect_approximately(std::initializer_list<ApproximateCase> cases) {
  for (const ApproximateCase& c : cases) {
    const auto result = builtin_function(c.name)->call(c.argument);
    ASSERT_TRUE(result.ok()) << c.name << ": " << result.error().message();
    const double* number = result.value().as_float();
    ASSERT_TRUE(number) << c.name << " gave " << result.value().debug_form();
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(*number)) << c.name << " gave " << *number;
    } else {
      EXPECT_DOUBLE_EQ(*number, c.expected) << c.name << " of " << c.argument.debug_form();
    }
  }
}

// Two-Float tuple for the two-number functions, used with values too large for an Int.
Value pair(double a, double b) { return Tuple({Float(a), Float(b)}); }

// Int arguments such as Int(8) are accepted and give Float results. The asinh and acosh inputs are
// sinh(1) and cosh(1), so both should return 1.
TEST(BuiltinMath, FunctionsOfOneNumber) {
  expect_approximately({
      {"math::ln", Float(std::exp(2.0)), 2.0},
      {"math::log2", Int(8), 3.0},
      {"math::log10", Int(1000), 3.0},
      {"math::exp", Int(1), std::numbers::e},
      {"math::exp2", Int(10), 1024.0},
      {"math::sqrt", Int(16), 4.0},
      {"math::sqrt", Float(2.0), std::numbers::sqrt2},
      {"math::cbrt", Int(-27), -3.0},
      {"math::sin", Float(pi / 2), 1.0},
      {"math::cos", Float(pi), -1.0},
      {"math::tan", Float(pi / 4), 1.0},
      {"math::asin", Int(1), pi / 2},
      {"math::acos", Int(-1), pi},
      {"math::atan", Int(1), pi / 4},
      {"math::sinh", Int(1), (std::numbers::e - 1 / std::numbers::e) / 2},
      {"math::cosh", Int(1), (std::numbers::e + 1 / std::numbers::e) / 2},
      {"math::tanh", Float(inf), 1.0},
      {"math::asinh", Float(1.1752011936438014), 1.0},
      {"math::acosh", Float(1.5430806348152437), 1.0},
      {"math::atanh", Float(0.5), 0.5493061443340549},
      {"math::atanh", Float(-0.5), -0.5493061443340549},
  });
}

// ln(0) is -inf and atanh(±1) is ±inf, while atanh keeps the sign of -0.0. exp(1000) overflows to
// inf. A negative base with a fractional exponent gives NaN, as does log of 1 in base 1.
TEST(BuiltinMath, OutsideTheDomainGivesNanOrInfinity) {
  expect_cases({
      {"math::sqrt", Int(-1), "Float(NaN)"},
      {"math::ln", Int(0), "Float(-inf)"},
      {"math::ln", Int(-1), "Float(NaN)"},
      {"math::acosh", Int(0), "Float(NaN)"},
      {"math::asin", Int(2), "Float(NaN)"},
      {"math::atanh", Int(1), "Float(inf)"},
      {"math::atanh", Int(-1), "Float(-inf)"},
      {"math::atanh", Int(2), "Float(NaN)"},
      {"math::atanh", Float(-0.0), "Float(-0.0)"},
      {"math::exp", Int(1000), "Float(inf)"},
      {"math::pow", Tuple({Int(-8), Float(1.0 / 3)}), "Float(NaN)"},
      {"math::log", Tuple({Int(1), Int(1)}), "Float(NaN)"},
  });
}

// The expected value for log(1000, 10) is exactly 2.9999999999999996, not 3.0. atan2 takes (y, x),
// so (0, -1) is pi. The pi strings come from debug_form so that no digits are spelled out.
// Squaring 1e300 would exceed the double range, yet hypot is expected to return the finite 1e300
// times sqrt 2.
TEST(BuiltinMath, FunctionsOfTwoNumbers) {
  expect_cases({
      {"math::log", Tuple({Int(8), Int(2)}), "Float(3.0)"},
      {"math::log", Tuple({Int(1000), Int(10)}), "Float(2.9999999999999996)"},
      {"math::pow", Tuple({Int(2), Int(10)}), "Float(1024.0)"},
      {"math::pow", Tuple({Float(4.0), Float(0.5)}), "Float(2.0)"},
      {"math::hypot", Tuple({Int(3), Int(4)}), "Float(5.0)"},
      {"math::atan2", Tuple({Int(0), Int(-1)}), Value::from_float(pi).debug_form()},
      {"math::atan2", Tuple({Int(1), Int(0)}), Value::from_float(pi / 2).debug_form()},
      {"math::atan2", Tuple({Int(-1), Int(0)}), Value::from_float(-pi / 2).debug_form()},
  });
  expect_approximately({{"math::hypot", pair(1e300, 1e300), 1e300 * std::numbers::sqrt2}});
}

// Checks run in order: a tuple, length 2, then each element a number from the first on. One-number
// functions given a tuple report the whole tuple.
TEST(BuiltinMath, TwoNumbersAreCheckedInOrder) {
  expect_cases({
      {"math::pow", Int(2), "Expected a Value::Tuple, but got Int(2)."},
      {"math::log", Tuple({Int(8), Int(2), Int(1)}),
       "Expected a Value::Tuple of length 2, but got Tuple([Int(8), Int(2), Int(1)])."},
      {"math::atan2", Tuple({String("y"), Boolean(true)}),
       "Expected a Value::Float or Value::Int, but got String(\"y\")."},
      {"math::hypot", Tuple({Int(1), Boolean(true)}),
       "Expected a Value::Float or Value::Int, but got Boolean(true)."},
      {"math::sin", String("x"), "Expected a Value::Float or Value::Int, but got String(\"x\")."},
      {"math::cbrt", Tuple({Int(1)}),
       "Expected a Value::Float or Value::Int, but got Tuple([Int(1)])."},
  });
}

// abs keeps Ints as Ints. int_min has no positive Int counterpart, so it comes back unchanged.
// Floats lose their sign, including -0.0, -inf and -NaN.
TEST(BuiltinMath, AbsKeepsIntsAndTheSmallestInt) {
  expect_cases({
      {"math::abs", Int(-5), "Int(5)"},
      {"math::abs", Int(7), "Int(7)"},
      {"math::abs", Int(int_max), "Int(9223372036854775807)"},
      {"math::abs", Int(-int_max), "Int(9223372036854775807)"},
      {"math::abs", Int(int_min), "Int(-9223372036854775808)"},
      {"math::abs", Float(-0.0), "Float(0.0)"},
      {"math::abs", Float(-2.5), "Float(2.5)"},
      {"math::abs", Float(-inf), "Float(inf)"},
      {"math::abs", Float(-nan), "Float(NaN)"},
      {"math::abs", Boolean(false),
       "Expected a Value::Float or Value::Int, but got Boolean(false)."},
      {"math::abs", Empty(), "Expected a Value::Float or Value::Int, but got Empty."},
  });
}

// Ints are classified too: Int(0) is not normal while int_min is. 5e-324 is subnormal, so it is
// not normal, and neither are -0.0 and NaN.
TEST(BuiltinMath, Classification) {
  expect_cases({
      {"math::is_nan", Float(nan), "Boolean(true)"},
      {"math::is_nan", Int(1), "Boolean(false)"},
      {"math::is_finite", Int(int_max), "Boolean(true)"},
      {"math::is_finite", Float(inf), "Boolean(false)"},
      {"math::is_finite", Float(nan), "Boolean(false)"},
      {"math::is_infinite", Float(-inf), "Boolean(true)"},
      {"math::is_infinite", Float(1e308), "Boolean(false)"},
      {"math::is_normal", Int(0), "Boolean(false)"},
      {"math::is_normal", Int(1), "Boolean(true)"},
      {"math::is_normal", Int(int_min), "Boolean(true)"},
      {"math::is_normal", Float(5e-324), "Boolean(false)"},
      {"math::is_normal", Float(-0.0), "Boolean(false)"},
      {"math::is_normal", Float(nan), "Boolean(false)"},
      {"math::is_nan", String("NaN"),
       "Expected a Value::Float or Value::Int, but got String(\"NaN\")."},
      {"math::is_normal", Empty(), "Expected a Value::Float or Value::Int, but got Empty."},
  });
}

}  // namespace
}  // namespace quarn::zephrin
