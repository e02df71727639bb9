/*
 * Checks that floor, round and ceil each accept an Int or a Float and return a Float with a whole
 * value. It checks that round moves halves away from zero, and that NaN, infinities and a negative
 * zero pass through. Any other kind fails with a message that names the two accepted kinds.
 */
#include "tests/zephrin/function/builtin_call.h"

#include <gtest/gtest.h>

namespace quarn::zephrin {
namespace {

using namespace testing;

// Halves go away from zero: round(-2.5) gives -3.0 and round(0.5) gives 1.0. The value
// 2.4999999999999996 is just under a half, so it stays 2.0. ceil(-0.5) keeps the sign and gives
// -0.0.
TEST(BuiltinRounding, GivesWholeFloats) {
  expect_cases({
      {"floor", Float(2.7), "Float(2.0)"},
      {"floor", Float(-2.5), "Float(-3.0)"},
      {"floor", Int(3), "Float(3.0)"},
      {"round", Float(2.5), "Float(3.0)"},
      {"round", Float(-2.5), "Float(-3.0)"},
      {"round", Float(0.5), "Float(1.0)"},
      {"round", Float(-0.5), "Float(-1.0)"},
      {"round", Float(2.4999999999999996), "Float(2.0)"},
      {"round", Int(-7), "Float(-7.0)"},
      {"ceil", Float(-0.5), "Float(-0.0)"},
      {"ceil", Float(2.1), "Float(3.0)"},
      // An Int converts to the nearest float: 2^53 + 1 becomes 2^53.
      {"ceil", Int(9007199254740993), "Float(9007199254740992.0)"},
      {"floor", Float(nan), "Float(NaN)"},
      {"round", Float(-inf), "Float(-inf)"},
      {"floor", String("1"), "Expected a Value::Float or Value::Int, but got String(\"1\")."},
      {"round", Empty(), "Expected a Value::Float or Value::Int, but got Empty."},
      {"ceil", Boolean(true), "Expected a Value::Float or Value::Int, but got Boolean(true)."},
  });
}

// The Int 3 comes back as a Float, so typeof reports float and not the argument's kind.
TEST(BuiltinRounding, TypeofTheResultIsFloat) {
  const auto floored = builtin_function("floor")->call(Int(3));
  // The typeof check below needs a value, so a failed call stops the test here.
  ASSERT_TRUE(floored.ok());
  expect_cases({{"typeof", floored.value(), "String(\"float\")"}});
}

}  // namespace
}  // namespace quarn::zephrin
