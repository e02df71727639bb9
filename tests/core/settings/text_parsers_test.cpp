/*
 * Tests the settings text parsers. parse_time_format, parse_whole_number and parse_word allow
 * surrounding white space and refuse anything else but their exact form with nullopt.
 * time_format_text and time_format_name give the stored and diagnostic spellings of a TimeFormat.
 */
#include "core/settings/time_format.h"
#include "core/settings/whole_number_text.h"
#include "core/settings/word_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace quarn {
namespace {

TEST(ParseTimeFormat, ExactCaseSensitiveWordsWithWhiteSpaceAround) {
  EXPECT_EQ(parse_time_format("auto"), TimeFormat::Auto);
  EXPECT_EQ(parse_time_format(" 12 "), TimeFormat::Hours12);
  EXPECT_EQ(parse_time_format("24\n"), TimeFormat::Hours24);
  // Matching is whole and case sensitive: a suffix, an inner space, a sign, empty text or another
  // case is refused.
  for (const std::string_view text : {"Auto", "12h", "", "1 2", "+12", "AUTO"}) {
    EXPECT_EQ(parse_time_format(text), std::nullopt) << text;
  }
}

TEST(TimeFormatText, TextAndDiagnosticForms) {
  EXPECT_EQ(time_format_text(TimeFormat::Auto), "auto");
  EXPECT_EQ(time_format_text(TimeFormat::Hours12), "12");
  EXPECT_EQ(time_format_text(TimeFormat::Hours24), "24");
  EXPECT_EQ(time_format_name(TimeFormat::Auto), "Auto");
  EXPECT_EQ(time_format_name(TimeFormat::Hours12), "Hours12");
  EXPECT_EQ(time_format_name(TimeFormat::Hours24), "Hours24");
}

TEST(ParseWholeNumber, AcceptsSignedDigitsWithin32Bits) {
  constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
  const struct {
    std::string_view text;
    std::int32_t value;
  } cases[] = {
      {"+90", 90},
      {"-0", 0},
      {" 7 ", 7},
      {"0007", 7},
      {"-2147483648", smallest},
      {"2147483647", largest},
      {"+2147483647", largest},
      {"00000000000000000000042", 42},
  };
  // Leading zeros, a sign on zero and both 32-bit limits are accepted. The 23-digit 42 shows that
  // the value, not the digit count, is checked against the range.
  for (const auto& c : cases) {
    EXPECT_EQ(parse_whole_number(c.text), std::optional<std::int32_t>(c.value)) << c.text;
  }
}

TEST(ParseWholeNumber, RefusesEverythingElse) {
  for (const std::string_view text :
       {"2147483648", "-2147483649", "99999999999999999999", "", "   ", "+", "-", "- 1", "9 0",
        "+-1", "--1", "1.0", "1e3", "0x10", "١٢"}) {
    // One past either limit gives nullopt. Inner spaces, doubled signs, decimals, exponents, hex
    // and non-ASCII digits are refused too.
    EXPECT_EQ(parse_whole_number(text), std::nullopt) << text;
  }
}

TEST(ParseWord, LowerCaseLettersDigitsAndUnderscore) {
  EXPECT_EQ(parse_word("big_1"), std::optional<std::string>("big_1"));
  EXPECT_EQ(parse_word(" _0 "), std::optional<std::string>("_0"));
  // An upper-case letter, a hyphen, an inner space or a non-ASCII letter makes the whole word
  // invalid.
  for (const std::string_view text : {"Big", "a-b", "", " ", "a b", "é"}) {
    EXPECT_EQ(parse_word(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace quarn
