/*
 * Cases for if, min and max, covering both their results and the order in which they reject a
 * malformed argument.
 */
#include "tests/zephrin/function/builtin_call.h"

#include <gtest/gtest.h>

namespace quarn::zephrin {
namespace {

using namespace testing;

// if returns its second or third element as it is, whether that element is a nested tuple or
// Empty.
TEST(BuiltinChoice, IfGivesOneOperandUnchanged) {
  expect_cases({
      {"if", Tuple({Boolean(true), Int(1), String("a")}), "Int(1)"},
      {"if", Tuple({Boolean(false), Int(1), String("a")}), "String(\"a\")"},
      {"if", Tuple({Boolean(true), Tuple({Int(1), Float(2)}), Empty()}),
       "Tuple([Int(1), Float(2.0)])"},
      {"if", Tuple({Boolean(false), Int(1), Empty()}), "Empty"},
  });
}

// Kind is checked first, then length 3, then a Boolean condition. So a two-element tuple of Ints
// is reported for its length, not for its first element.
TEST(BuiltinChoice, IfChecksItsArgumentInOrder) {
  expect_cases({
      {"if", Boolean(true), "Expected a Value::Tuple, but got Boolean(true)."},
      {"if", Empty(), "Expected a Value::Tuple, but got Empty."},
      {"if", Tuple({Boolean(true), Int(1)}),
       "Expected a Value::Tuple of length 3, but got Tuple([Boolean(true), Int(1)])."},
      {"if", Tuple({Int(1), Int(2)}),
       "Expected a Value::Tuple of length 3, but got Tuple([Int(1), Int(2)])."},
      {"if", Tuple({Int(1), Int(2), Int(3)}), "Expected a Value::Boolean, but got Int(1)."},
  });
}

// NaN elements are skipped, and ties between an Int and an equal Float go to the Float in either
// order. 1e19 lies beyond the Int range, so Int(5) wins min. An empty tuple gives the Int extreme
// on the far side, and an all-NaN tuple gives the far infinity.
TEST(BuiltinChoice, MinAndMaxKeepFloatsAndIntsApart) {
  expect_cases({
      {"min", Tuple({Int(3), Int(1), Int(2)}), "Int(1)"},
      {"max", Tuple({Float(1.5), Float(0.5), Float(nan), Float(2.5)}), "Float(2.5)"},
      {"min", Tuple({Int(2), Float(2.0)}), "Float(2.0)"},
      {"min", Tuple({Float(2.0), Int(2)}), "Float(2.0)"},
      {"max", Tuple({Int(3), Float(2.5)}), "Int(3)"},
      {"min", Tuple({Int(5), Float(1e19)}), "Int(5)"},
      {"min", Tuple({Float(1e19), Float(2e19)}), "Float(1e19)"},
      {"min", Tuple({Float(nan), Int(3)}), "Int(3)"},
      {"max", Tuple({Float(nan), Float(nan)}), "Float(-inf)"},
      {"min", Tuple({Float(nan)}), "Float(inf)"},
      {"min", Tuple({Int(-1), Int(int_min)}), "Int(-9223372036854775808)"},
      {"max", Tuple({Int(int_max), Int(-1)}), "Int(9223372036854775807)"},
      // 2^53 + 1 converts to 2^53, a tie that the Float wins.
      {"max", Tuple({Int(9007199254740993), Float(9007199254740992.0)}),
       "Float(9007199254740992.0)"},
      {"min", Tuple({}), "Int(9223372036854775807)"},
      {"max", Tuple({}), "Int(-9223372036854775808)"},
  });
}

// The first element that is neither Float nor Int is named, so a Boolean is reported before a
// later String, and nested tuples are not looked into.
TEST(BuiltinChoice, MinAndMaxNameWhatIsNoNumber) {
  expect_cases({
      {"min", Int(5), "Expected a Value::Tuple, but got Int(5)."},
      {"max", Empty(), "Expected a Value::Tuple, but got Empty."},
      {"max", Tuple({Int(1), String("a")}),
       "Expected a Value::Float or Value::Int, but got String(\"a\")."},
      {"min", Tuple({Int(1), Boolean(true), String("a")}),
       "Expected a Value::Float or Value::Int, but got Boolean(true)."},
      {"min", Tuple({Tuple({Int(1)})}),
       "Expected a Value::Float or Value::Int, but got Tuple([Int(1)])."},
  });
}

}  // namespace
}  // namespace quarn::zephrin
