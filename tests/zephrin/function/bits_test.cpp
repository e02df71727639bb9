/*
 * Tables of cases for the bitwise built-ins. bitand, bitor, bitxor, shl and shr take a tuple of
 * two Ints and bitnot takes one Int, and every result is checked as an Int debug form or an error
 * message.
 */
#include "tests/zephrin/function/builtin_call.h"

#include <gtest/gtest.h>

namespace quarn::zephrin {
namespace {

using namespace testing;

// Builds the two-Int tuple that the two-operand built-ins expect as their argument.
Value pair(std::int64_t a, std::int64_t b) { return Tuple({Int(a), Int(b)}); }

// 12 is 1100 and 10 is 1010, so and gives 1000 = 8, or gives 1110 = 14 and xor gives 0110 = 6. -1
// has all bits set, so xor with int_max leaves only the sign bit, which is int_min.
TEST(BuiltinBits, CombineTwoInts) {
  expect_cases({
      {"bitand", pair(12, 10), "Int(8)"},
      {"bitor", pair(12, 10), "Int(14)"},
      {"bitxor", pair(12, 10), "Int(6)"},
      {"bitand", pair(-1, int_min), "Int(-9223372036854775808)"},
      {"bitxor", pair(-1, int_max), "Int(-9223372036854775808)"},
      {"bitnot", Int(0), "Int(-1)"},
      {"bitnot", Int(int_min), "Int(9223372036854775807)"},
  });
}

// Only the low six bits of the count are used. -1 becomes 63, 65 becomes 1 (3 << 1 = 6), and
// int_min's low bits are zero, so 5 is unchanged. shr copies the sign bit, so -8 gives -4 and -1
// stays -1.
TEST(BuiltinBits, ShiftsReduceTheCountToSixBits) {
  expect_cases({
      {"shl", pair(1, 63), "Int(-9223372036854775808)"},
      {"shl", pair(1, -1), "Int(-9223372036854775808)"},
      {"shl", pair(1, 64), "Int(1)"},
      {"shl", pair(3, 65), "Int(6)"},
      {"shl", pair(int_max, 1), "Int(-2)"},
      {"shl", pair(int_min, 1), "Int(0)"},
      {"shl", pair(-1, 1), "Int(-2)"},
      {"shl", pair(5, int_min), "Int(5)"},
      {"shr", pair(-8, 1), "Int(-4)"},
      {"shr", pair(-1, 5), "Int(-1)"},
      {"shr", pair(-1, 63), "Int(-1)"},
      {"shr", pair(int_min, 63), "Int(-1)"},
      {"shr", pair(int_max, 62), "Int(1)"},
      {"shr", pair(8, -62), "Int(2)"},
      {"shr", pair(1, 64), "Int(1)"},
  });
}

// Checks run in order: a tuple, then length 2, then each element an Int from the first element on.
// bitnot does not unwrap a one-element tuple.
TEST(BuiltinBits, TakeOnlyInts) {
  expect_cases({
      {"bitand", Int(5), "Expected a Value::Tuple, but got Int(5)."},
      {"bitor", Tuple({Int(1), Int(2), Int(3)}),
       "Expected a Value::Tuple of length 2, but got Tuple([Int(1), Int(2), Int(3)])."},
      {"bitxor", Tuple({Int(1), Float(2.0)}), "Expected a Value::Int, but got Float(2.0)."},
      {"shl", Tuple({Float(1.0), String("x")}), "Expected a Value::Int, but got Float(1.0)."},
      {"shr", Tuple({Int(1), Boolean(true)}), "Expected a Value::Int, but got Boolean(true)."},
      {"bitnot", Float(1.0), "Expected a Value::Int, but got Float(1.0)."},
      {"bitnot", Tuple({Int(1)}), "Expected a Value::Int, but got Tuple([Int(1)])."},
  });
}

}  // namespace
}  // namespace quarn::zephrin
