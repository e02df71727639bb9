/*
 * Cases for len, contains, contains_any and typeof. not_plain_message builds the expected error
 * for a value that is not one of the four plain kinds contains can search for.
 */
#include "tests/zephrin/function/builtin_call.h"

#include <gtest/gtest.h>

namespace quarn::zephrin {
namespace {

using namespace testing;

// Prefix of the error for a non-plain value. not_plain_message appends the value's debug form and
// a period.
const char* const not_plain = "Expected one of [String, Int, Float, Boolean], but got ";

std::string not_plain_message(const Value& value) {
  return not_plain + value.debug_form() + ".";
}

// Strings are measured in bytes: the two-byte é counts 2 and the four-byte emoji counts 4. A tuple
// counts its top-level elements without looking into nested ones.
TEST(BuiltinCollection, LenCountsBytesOrElements) {
  expect_cases({
      {"len", String("abc"), "Int(3)"},
      {"len", String("\xC3\xA9"), "Int(2)"},
      {"len", String("\xF0\x9F\x98\x80"), "Int(4)"},
      {"len", String(""), "Int(0)"},
      {"len", Tuple({Int(1), String("a"), Empty()}), "Int(3)"},
      {"len", Tuple({}), "Int(0)"},
      {"len", Empty(), "Expected one of [String, Tuple], but got Empty."},
      {"len", Int(5), "Expected one of [String, Tuple], but got Int(5)."},
  });
}

// Elements must match in both kind and payload, so Float(1.0) is not found among Ints. NaN never
// matches, 0.0 matches -0.0, and whole elements are compared, so "a" is not found in ("ab").
TEST(BuiltinCollection, ContainsComparesKindAndPayload) {
  const Value one_two = Tuple({Int(1), Int(2)});
  expect_cases({
      {"contains", Tuple({one_two, Int(2)}), "Boolean(true)"},
      {"contains", Tuple({one_two, Float(1.0)}), "Boolean(false)"},
      {"contains", Tuple({Tuple({Float(nan)}), Float(nan)}), "Boolean(false)"},
      {"contains", Tuple({Tuple({Float(0.0)}), Float(-0.0)}), "Boolean(true)"},
      {"contains", Tuple({Tuple({one_two, String("a")}), String("a")}), "Boolean(true)"},
      {"contains", Tuple({Tuple({String("ab")}), String("a")}), "Boolean(false)"},
      {"contains", Tuple({Tuple({}), Boolean(true)}), "Boolean(false)"},
  });
}

// Order of checks: a tuple, length 2, a tuple first element, then a plain second element. one_two
// passed bare has length 2, so its first element Int(1) is reported.
TEST(BuiltinCollection, ContainsChecksItsArgumentInOrder) {
  const Value one_two = Tuple({Int(1), Int(2)});
  expect_cases({
      {"contains", one_two, "Expected a Value::Tuple, but got Int(1)."},
      {"contains", Int(1), "Expected a Value::Tuple, but got Int(1)."},
      {"contains", Tuple({one_two}),
       "Expected a Value::Tuple of length 2, but got Tuple([Tuple([Int(1), Int(2)])])."},
      {"contains", Tuple({Empty(), Tuple({})}), "Expected a Value::Tuple, but got Empty."},
      {"contains", Tuple({one_two, one_two}), not_plain_message(one_two)},
      {"contains", Tuple({one_two, Empty()}), not_plain_message(Empty())},
  });
}

// True when any candidate in the second tuple is found in the first. An empty candidate tuple
// gives false. Every candidate is checked for plainness even after a match: Int(2) is found, yet
// three_four is still reported.
TEST(BuiltinCollection, ContainsAnyChecksEveryCandidate) {
  const Value one_two = Tuple({Int(1), Int(2)});
  const Value three_four = Tuple({Int(3), Int(4)});
  expect_cases({
      {"contains_any", Tuple({one_two, Tuple({Int(3), Int(2)})}), "Boolean(true)"},
      {"contains_any", Tuple({one_two, Tuple({Float(1.0), String("1")})}), "Boolean(false)"},
      {"contains_any", Tuple({one_two, Tuple({})}), "Boolean(false)"},
      {"contains_any", Tuple({one_two, Tuple({Int(2), three_four})}),
       not_plain_message(three_four)},
      {"contains_any", Tuple({one_two, Tuple({Int(1), Empty()})}), not_plain_message(Empty())},
      {"contains_any", Tuple({Int(1), Int(2)}), "Expected a Value::Tuple, but got Int(1)."},
      {"contains_any", Tuple({one_two, Int(2)}), "Expected a Value::Tuple, but got Int(2)."},
      {"contains_any", Tuple({one_two, one_two, one_two}),
       "Expected a Value::Tuple of length 2, but got Tuple([Tuple([Int(1), Int(2)]), "
       "Tuple([Int(1), Int(2)]), Tuple([Int(1), Int(2)])])."},
      {"contains_any", Empty(), "Expected a Value::Tuple, but got Empty."},
  });
}

// Each of the six kinds is named by a lowercase string.
TEST(BuiltinCollection, TypeofNamesEveryKind) {
  expect_cases({
      {"typeof", String("a"), "String(\"string\")"},
      {"typeof", Float(1.0), "String(\"float\")"},
      {"typeof", Int(1), "String(\"int\")"},
      {"typeof", Boolean(false), "String(\"boolean\")"},
      {"typeof", Tuple({}), "String(\"tuple\")"},
      {"typeof", Empty(), "String(\"empty\")"},
  });
}

}  // namespace
}  // namespace quarn::zephrin
