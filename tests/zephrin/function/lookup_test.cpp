/*
 * Checks that builtin_function finds exactly the 49 listed names, rejects near misses, maps each
 * name to its own behaviour, and returns a BuiltinFunction that still works after being copied.
 */
#include "zephrin/function/builtin.h"

#include "tests/zephrin/function/builtin_call.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quarn::zephrin {
namespace {

using namespace testing;

TEST(BuiltinLookup, FindsEveryBuiltinByItsExactName) {
  constexpr std::string_view names[] = {
      "if", "min", "max", "len", "contains", "contains_any", "typeof", "floor", "round",
      "ceil", "bitand", "bitor", "bitxor", "bitnot", "shl", "shr", "str::to_lowercase",
      "str::to_uppercase", "str::trim", "str::from", "str::substring", "math::ln",
      "math::log", "math::log2", "math::log10", "math::exp", "math::exp2", "math::pow",
      "math::cos", "math::acos", "math::cosh", "math::acosh", "math::sin", "math::asin",
      "math::sinh", "math::asinh", "math::tan", "math::atan", "math::tanh", "math::atanh",
      "math::atan2", "math::sqrt", "math::cbrt", "math::hypot", "math::abs", "math::is_nan",
      "math::is_finite", "math::is_infinite", "math::is_normal"};
  // Keeps the list and its expected count in step, so adding or dropping a name without updating
  // the count fails the build.
  static_assert(std::size(names) == 49);
  for (std::string_view name : names) EXPECT_TRUE(builtin_function(name)) << name;
}

// Matching is exact over the whole view: case, surrounding spaces, bare prefixes, the empty name
// and a view of "if" with a trailing NUL byte (length 3) all fail.
TEST(BuiltinLookup, FindsNoOtherName) {
  constexpr std::string_view names[] = {
      "sin", "Math::sin", "math::Sin", "MIN", " min", "min ", "math::", "str::", "", "i",
      "iff", "math::sin2", "str::substr", "math:sin", "std::sin", "mix", "darken", "lighten",
      std::string_view("if\0", 3)};
  for (std::string_view name : names) EXPECT_FALSE(builtin_function(name)) << name;
}

// 1 << 2 is 4 and 8 >> 2 is 2, so a swapped shl or shr row would show.
TEST(BuiltinLookup, EachNameCallsItsOwnFunction) {
  // A few names of the same length, to catch a table row pointing at its neighbour.
  expect_cases({
      {"min", Tuple({Int(1), Int(2)}), "Int(1)"},
      {"max", Tuple({Int(1), Int(2)}), "Int(2)"},
      {"shl", Tuple({Int(1), Int(2)}), "Int(4)"},
      {"shr", Tuple({Int(8), Int(2)}), "Int(2)"},
      {"math::is_finite", Float(inf), "Boolean(false)"},
      {"math::is_normal", Float(inf), "Boolean(false)"},
      {"math::is_infinite", Float(inf), "Boolean(true)"},
      {"str::to_lowercase", String("Ab"), "String(\"ab\")"},
      {"str::to_uppercase", String("Ab"), "String(\"AB\")"},
  });
}

// The found function is copied and then called through the copy only.
TEST(BuiltinLookup, CopiesBehaveTheSame) {
  const std::optional<BuiltinFunction> found = builtin_function("len");
  ASSERT_TRUE(found);
  const BuiltinFunction copy = *found;
  const auto result = copy.call(String("abc"));
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value().debug_form(), "Int(3)");
}

}  // namespace
}  // namespace quarn::zephrin
