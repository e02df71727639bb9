/*
 * Tests parse_color and format_color. Parsing takes exactly six hex digits in either case, after
 * any number of leading hashes, and trims surrounding white space, Unicode spaces included.
 * Formatting writes lower case with zero padding, so its output parses back to the same color.
 */
#include "core/settings/color_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace quarn {
namespace {

TEST(ParseColor, AcceptsSixHexDigitsAfterAnyHashes) {
  const struct {
    std::string_view text;
    Rgb color;
  } cases[] = {
      {"#ABCDEF", {171, 205, 239}},
      {"  ##abcdef\t", {171, 205, 239}},
      {"abcdef", {171, 205, 239}},
      {"#000aFf", {0, 10, 255}},
      {"\u3000#102030\u00a0", {16, 32, 48}},  // Unicode white space
      {"###ffffff", {255, 255, 255}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_color(c.text), std::optional<Rgb>(c.color)) << c.text;
  }
}

TEST(ParseColor, RefusesEverythingElse) {
  // Refused: a wrong digit count, a space inside, a trailing hash, a 0x prefix, a sign, or
  // full-width letters.
  for (const std::string_view text :
       {"#abc", "#abcde", "#abcdeg", "#abcdef0", "+abcde", "", "#", "# abcdef", "#ab cdef",
        "abcdef#", "0xabcdef", "#-12345", "#ＡＢＣＤＥＦ"}) {
    EXPECT_EQ(parse_color(text), std::nullopt) << text;
  }
}

TEST(FormatColor, LowerCaseZeroPadded) {
  EXPECT_EQ(format_color({0, 10, 255}), "#000aff");
  EXPECT_EQ(format_color({171, 205, 239}), "#abcdef");
  EXPECT_EQ(parse_color(format_color({1, 2, 3})), std::optional<Rgb>(Rgb{1, 2, 3}));
}

}  // namespace
}  // namespace quarn
