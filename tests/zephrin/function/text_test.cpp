/*
 * Checks the string built-ins: full Unicode case mapping that does not depend on the process
 * locale, trimming of Unicode white space, the text form of every value kind, and byte-indexed
 * substrings. Each case goes through expect_cases or call and compares a result's debug form or an
 * error message. Substring offsets count bytes, and each one must fall on a character boundary.
 * Its arguments are checked in a fixed order, so the first bad one decides the message.
 */
#include "tests/zephrin/function/builtin_call.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

namespace quarn::zephrin {
namespace {

using namespace testing;

// The mappings can change length: final sigma depends on the position in the word, ß becomes SS,
// the ligature becomes FIX and the dotless ı upper-cases to I.
TEST(BuiltinText, CaseMappingIsFullUnicode) {
  expect_cases({
      {"str::to_lowercase", String("HeLLo 12"), "String(\"hello 12\")"},
      // A capital sigma at the end of a word becomes the final small sigma.
      {"str::to_lowercase", String("ΟΔΟΣ"), "String(\"οδος\")"},
      {"str::to_lowercase", String("ΣΑΣ ΟΔΟΣ."), "String(\"σας οδος.\")"},
      {"str::to_lowercase", String("Σ"), "String(\"σ\")"},
      // A capital I with a dot keeps its dot as a combining mark.
      {"str::to_lowercase", String("İ"), "String(\"i\\u{307}\")"},
      {"str::to_lowercase", String(""), "String(\"\")"},
      {"str::to_uppercase", String("straße"), "String(\"STRASSE\")"},
      {"str::to_uppercase", String("ﬁx"), "String(\"FIX\")"},
      {"str::to_uppercase", String("οδος"), "String(\"ΟΔΟΣ\")"},
      {"str::to_uppercase", String("iı"), "String(\"II\")"},
      {"str::to_lowercase", Int(1), "Expected a Value::String, but got Int(1)."},
      {"str::to_uppercase", Empty(), "Expected a Value::String, but got Empty."},
  });
}

TEST(BuiltinText, CaseMappingIgnoresTheDefaultLocale) {
  const icu::Locale previous = icu::Locale::getDefault();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("tr"), status);
  // This only fails before the default has changed, so returning here leaves the locale as it was.
  ASSERT_TRUE(U_SUCCESS(status));
  const std::string upper = call("str::to_uppercase", String("i"));
  const std::string lower = call("str::to_lowercase", String("I"));
  // The previous default is restored before the expectations, so later tests run under the locale
  // they started with, whatever this one finds.
  icu::Locale::setDefault(previous, status);
  EXPECT_EQ(upper, "String(\"I\")");
  EXPECT_EQ(lower, "String(\"i\")");
}

// len of "ß" is 2, so len counts UTF-8 bytes. The upper-cased "SS" also has length 2, even though
// it has one more character.
TEST(BuiltinText, UppercaseMayGrowTheText) {
  expect_cases({{"len", String("ß"), "Int(2)"}});
  // The upper-cased value is kept as a Value so it can be passed to len and str::from below.
  const auto upper = builtin_function("str::to_uppercase")->call(String("ß"));
  ASSERT_TRUE(upper.ok());
  expect_cases({{"len", upper.value(), "Int(2)"}, {"str::from", upper.value(), "String(\"SS\")"}});
}

// Ideographic space, no-break space and the paragraph separator are trimmed from both ends.
// Characters between the ends, such as the inner space in "a b", stay.
TEST(BuiltinText, TrimRemovesUnicodeWhiteSpace) {
  expect_cases({
      {"str::trim", String("  a b \t\r\n"), "String(\"a b\")"},
      {"str::trim", String("\u3000\u00A0x\u2029"), "String(\"x\")"},
      // A zero-width space is not white space.
      {"str::trim", String("\u200Bx"), "String(\"\\u{200b}x\")"},
      {"str::trim", String(" \n "), "String(\"\")"},
      {"str::trim", Float(1.0), "Expected a Value::String, but got Float(1.0)."},
  });
}

// Whole floats lose their ".0", 1e21 is written out in full, and Empty prints the same "()" as an
// empty tuple. Strings are quoted with their inner quotes escaped.
TEST(BuiltinText, FromGivesTheTextForm) {
  expect_cases({
      {"str::from", String("a \"b\""), "String(\"a \\\"b\\\"\")"},
      {"str::from", Float(1.0), "String(\"1\")"},
      {"str::from", Float(0.5), "String(\"0.5\")"},
      {"str::from", Float(0.1 + 0.2), "String(\"0.30000000000000004\")"},
      {"str::from", Float(1e21), "String(\"1000000000000000000000\")"},
      {"str::from", Float(-0.0), "String(\"-0\")"},
      {"str::from", Float(nan), "String(\"NaN\")"},
      {"str::from", Float(-inf), "String(\"-inf\")"},
      {"str::from", Int(int_min), "String(\"-9223372036854775808\")"},
      {"str::from", Boolean(true), "String(\"true\")"},
      {"str::from", Tuple({Int(1), String("x y")}), "String(\"(1, \\\"x y\\\")\")"},
      {"str::from", Tuple({}), "String(\"()\")"},
      {"str::from", Empty(), "String(\"()\")"},
  });
}

// The one message every rejected offset produces, whether negative, past the end, inside a
// character or with the end before the start.
const char* const bad_index = "Tried to access a tuple or string at an invalid index";

// The text is 3 bytes long and its character boundaries are 0, 2 and 3. So range(0, 2) is "é",
// offset 1 lies inside it and fails, and from(3) gives "". The end defaults to the length when it
// is left out. An int_max end fails as out of range.
TEST(BuiltinText, SubstringTakesBytesOnCharacterBoundaries) {
  const Value text = String("\xC3\xA9x");  // "é" takes two bytes
  // Builds the two-element tuple form, with no end.
  auto from = [&](std::int64_t start) { return Tuple({text, Int(start)}); };
  // Builds the three-element tuple form, with both offsets.
  auto range = [&](std::int64_t start, std::int64_t end) {
    return Tuple({text, Int(start), Int(end)});
  };
  expect_cases({
      {"str::substring", range(0, 2), "String(\"\xC3\xA9\")"},
      {"str::substring", range(2, 3), "String(\"x\")"},
      {"str::substring", range(0, 3), "String(\"\xC3\xA9x\")"},
      {"str::substring", range(2, 2), "String(\"\")"},
      {"str::substring", from(2), "String(\"x\")"},
      {"str::substring", from(3), "String(\"\")"},
      {"str::substring", range(1, 2), bad_index},
      {"str::substring", range(0, 1), bad_index},
      {"str::substring", from(1), bad_index},
      {"str::substring", range(2, 1), bad_index},
      {"str::substring", from(-1), bad_index},
      {"str::substring", range(0, -1), bad_index},
      {"str::substring", from(4), bad_index},
      {"str::substring", range(0, 4), bad_index},
      {"str::substring", from(int_max), bad_index},
      {"str::substring", range(0, int_max), bad_index},
      {"str::substring", Tuple({String("\xF0\x9F\x98\x80"), Int(3)}), bad_index},
  });
}

// The order is: the argument is a Tuple, it has 2 or 3 elements, the first is a String, the start
// is an Int and is in range, then the end's type. The two cases with String("b") show this: a bad
// start fails as an index error before the end's type is looked at.
TEST(BuiltinText, SubstringChecksItsArgumentInOrder) {
  expect_cases({
      {"str::substring", String("a"), "Expected a Value::Tuple, but got String(\"a\")."},
      {"str::substring", Tuple({String("a")}),
       "Expected a Value::Tuple of length 2 to 3, but got Tuple([String(\"a\")])."},
      {"str::substring", Tuple({String("a"), Int(0), Int(1), Int(2)}),
       "Expected a Value::Tuple of length 2 to 3, but got "
       "Tuple([String(\"a\"), Int(0), Int(1), Int(2)])."},
      {"str::substring", Tuple({Int(1), Float(0.0)}),
       "Expected a Value::String, but got Int(1)."},
      {"str::substring", Tuple({String("a"), Float(0.0)}),
       "Expected a Value::Int, but got Float(0.0)."},
      // A negative start fails before the end is looked at.
      {"str::substring", Tuple({String("a"), Int(-1), String("b")}), bad_index},
      {"str::substring", Tuple({String("a"), Int(0), String("b")}),
       "Expected a Value::Int, but got String(\"b\")."},
      {"str::substring", Tuple({String("a"), Int(5), Float(1.0)}),
       "Expected a Value::Int, but got Float(1.0)."},
  });
}

// Besides the message, the error carries the IndexOutOfRange variant, here for an end of 0 before
// a start of 1.
TEST(BuiltinText, SubstringFailsAsIndexOutOfRange) {
  const auto result =
      builtin_function("str::substring")->call(Tuple({String("ab"), Int(1), Int(0)}));
  ASSERT_FALSE(result.ok());
  EXPECT_TRUE(result.error().is<EngineError::IndexOutOfRange>());
}

}  // namespace
}  // namespace quarn::zephrin
