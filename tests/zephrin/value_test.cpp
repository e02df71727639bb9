/*
 * Checks Value's behaviour: how floats print in debug form, the display, debug and text forms of
 * each kind, kind names, equality and copying. Each table of cases is checked in a loop that
 * reports the case text on a mismatch.
 */
#include "zephrin/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quarn::zephrin {
namespace {

// Used for the non-finite cases below.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Builds a two-element tuple, the shape used by the nested cases.
Value pair(Value a, Value b) { return Value::from_tuple({std::move(a), std::move(b)}); }

// Whole values keep ".0". Plain decimals run from 0.0001 up to just below 1e16, and values outside
// that use exponents, so 0.00009 is 9e-5 and 1e16 is 1e16. A NaN of either sign prints as NaN, and
// -0.0 keeps its sign.
TEST(FloatDebugForm, WholeValuesKeepOneDigitAndExtremesUseExponents) {
  struct Case {
    double number;
    const char* text;
  };
  const Case cases[] = {
      {1.0, "1.0"},          {-3.0, "-3.0"},        {0.5, "0.5"},
      {0.0, "0.0"},          {-0.0, "-0.0"},        {0.0001, "0.0001"},
      {0.00009, "9e-5"},     {1.5e-7, "1.5e-7"},    {-1.5e-7, "-1.5e-7"},
      {1e15, "1000000000000000.0"},                 {9999999999999998.0, "9999999999999998.0"},
      {1e16, "1e16"},        {-2e20, "-2e20"},      {1.25e100, "1.25e100"},
      {5e-324, "5e-324"},    {nan, "NaN"},          {-nan, "NaN"},
      {inf, "inf"},          {-inf, "-inf"},        {0.1 + 0.2, "0.30000000000000004"},
  };
  // Each case's expected text is printed with a failure to identify it.
  for (const Case& c : cases) EXPECT_EQ(float_debug_form(c.number), c.text) << c.text;
}

// Display and text forms differ only for top-level strings, quoted against bare. Inside tuples
// both quote strings. Floats drop ".0" and print 1e21 and 1e-7 in full in these forms, while the
// debug form keeps the variant name and exponent. Empty shows as "()".
TEST(ValueForms, DisplayDebugAndText) {
  struct Case {
    Value value;
    const char* display;
    const char* debug;
    const char* text;
  };
  const Case cases[] = {
      {Value::from_text("a b"), "\"a b\"", "String(\"a b\")", "a b"},
      {Value::from_text("q\"\\\n\t"), "\"q\"\\\n\t\"", "String(\"q\\\"\\\\\\n\\t\")", "q\"\\\n\t"},
      {Value::from_float(1.0), "1", "Float(1.0)", "1"},
      {Value::from_float(1e21), "1000000000000000000000", "Float(1e21)", "1000000000000000000000"},
      {Value::from_float(1e-7), "0.0000001", "Float(1e-7)", "0.0000001"},
      {Value::from_float(-0.0), "-0", "Float(-0.0)", "-0"},
      {Value::from_float(nan), "NaN", "Float(NaN)", "NaN"},
      {Value::from_float(-inf), "-inf", "Float(-inf)", "-inf"},
      {Value::from_int(-3), "-3", "Int(-3)", "-3"},
      {Value::from_int(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808",
       "Int(-9223372036854775808)", "-9223372036854775808"},
      {Value::from_boolean(true), "true", "Boolean(true)", "true"},
      {pair(Value::from_int(1), Value::from_text("x")), "(1, \"x\")",
       "Tuple([Int(1), String(\"x\")])", "(1, \"x\")"},
      {Value::from_tuple({}), "()", "Tuple([])", "()"},
      {pair(pair(Value::from_float(2.0), Value()), Value()), "((2, ()), ())",
       "Tuple([Tuple([Float(2.0), Empty]), Empty])", "((2, ()), ())"},
      {Value(), "()", "Empty", "()"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.display_form(), c.display);
    EXPECT_EQ(c.value.debug_form(), c.debug);
    EXPECT_EQ(c.value.text_form(), c.text);
  }
}

TEST(ValueForms, DebugFormEscapesNonPrintingCharactersAndCombiningMarks) {
  using namespace std::literals;
  EXPECT_EQ(Value::from_text("\x01" "e\u0301\0"sv).debug_form(), "String(\"\\u{1}e\\u{301}\\0\")");
}

TEST(ValueKinds, NamesAndLists) {
  EXPECT_EQ(Value::from_float(1).kind(), ValueKind::Float);
  EXPECT_EQ(Value().kind(), ValueKind::Empty);
  const ValueKind kinds[] = {ValueKind::String, ValueKind::Tuple};
  // Kinds are listed in brackets, comma separated, and an empty list gives "[]".
  EXPECT_EQ(kinds_text(kinds), "[String, Tuple]");
  EXPECT_EQ(kinds_text({}), "[]");
}

// Values are equal only with the same variant and payload: Int 1 is not Float 1.0, and an empty
// tuple is not Empty. Floats compare numerically, so 0.0 equals -0.0 and NaN equals nothing, even
// inside a tuple.
TEST(ValueEquals, SameVariantAndPayload) {
  struct Case {
    Value a, b;
    bool equal;
  };
  const Case cases[] = {
      {Value::from_int(1), Value::from_float(1.0), false},
      {Value::from_int(1), Value::from_int(1), true},
      {Value::from_float(0.0), Value::from_float(-0.0), true},
      {Value::from_float(nan), Value::from_float(nan), false},
      {Value::from_text("a"), Value::from_text("a"), true},
      {Value::from_text("a"), Value::from_text("A"), false},
      {Value::from_boolean(true), Value::from_boolean(false), false},
      {pair(Value::from_int(1), Value()), pair(Value::from_int(1), Value()), true},
      {pair(Value::from_int(1), Value()), Value::from_tuple({Value::from_int(1)}), false},
      {pair(Value::from_float(nan), Value()), pair(Value::from_float(nan), Value()), false},
      {Value::from_tuple({}), Value(), false},
      {Value(), Value(), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.equals(c.b), c.equal) << c.a.debug_form() << " vs " << c.b.debug_form();
    // The reversed comparison checks that equals gives the same answer both ways.
    EXPECT_EQ(c.b.equals(c.a), c.equal) << c.b.debug_form() << " vs " << c.a.debug_form();
  }
}

// Overwriting the original must leave the copy's tuple and string intact.
TEST(ValueCopy, IsDeep) {
  Value original = pair(Value::from_text("x"), Value::from_int(2));
  Value copy = original;
  original = Value();
  EXPECT_EQ(copy.debug_form(), "Tuple([String(\"x\"), Int(2)])");
}

}  // namespace
}  // namespace quarn::zephrin
