/*
 * Tests the text helpers: shortest fixed-point text of doubles and floats, durations in the
 * largest fitting unit, quoted debug text with escapes, trimming of Unicode White_Space, and casts
 * from floating point to integers that saturate or round half away from zero. Each table test runs
 * its cases in a loop and names a failing case by its expected text.
 */
#include "base/duration_text.h"
#include "base/float_text.h"
#include "base/numeric.h"
#include "base/quoted.h"
#include "base/white_space.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace quarn {
namespace {

using namespace std::chrono_literals;

TEST(FloatText, ShortestFixedDecimal) {
  struct Case {
    double value;
    const char* text;
  };
  // No exponent form is used: 1e21 and 1e-7 print every digit. 0.30000000000000004 keeps 17
  // significant digits because 0.3 would read back as a different double. Negative zero and
  // infinity keep their sign; NaN prints without one.
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.0, "1"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1e21, "1000000000000000000000"},
      {1e-7, "0.0000001"},
      {9223372036854775808.0, "9223372036854775808"},
      {0.30000000000000004, "0.30000000000000004"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(float_text(c.value), c.text) << c.text;
}

TEST(FloatText, SmallestSubnormalHasEveryZero) {
  const std::string text = float_text(std::numeric_limits<double>::denorm_min());
  // denorm_min is about 4.94e-324, and the shortest text reading back to it is 5e-324, written
  // fixed as 323 zeros after the point and then 5.
  EXPECT_EQ(text, "0." + std::string(323, '0') + "5");
}

TEST(FloatText, SinglePrecisionIsShortestForItsOwnType) {
  // Shortest for float itself: 0.1f widened to double would need many more digits, but here it
  // prints 0.1; 16777216 is 2 to the 24.
  EXPECT_EQ(float_text(0.1f), "0.1");
  EXPECT_EQ(float_text(16777216.0f), "16777216");
  EXPECT_EQ(float_text(1e-7f), "0.0000001");
  EXPECT_EQ(float_text(-0.0f), "-0");
  EXPECT_EQ(float_text(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(DurationText, LargestUnitWithEveryNeededDigit) {
  struct Case {
    std::chrono::nanoseconds duration;
    const char* text;
  };
  // The unit is the largest in which the value is at least 1, and seconds is the largest, as 61s
  // shows; 12500us becomes 12.5ms. As many decimals as needed are kept, so 1s + 1ns shows all
  // nine; zero is written in ns, and microseconds use the micro sign.
  const Case cases[] = {
      {44ms, "44ms"},
      {12500us, "12.5ms"},
      {1500ms, "1.5s"},
      {1s, "1s"},
      {1s + 1ns, "1.000000001s"},
      {812400us, "812.4ms"},
      {3us, "3\u00b5s"},
      {120ns, "120ns"},
      {0ns, "0ns"},
      {61s, "61s"},
  };
  for (const Case& c : cases) EXPECT_EQ(duration_text(c.duration), c.text) << c.text;
}

TEST(Quoted, EscapesWhatDoesNotPrint) {
  struct Case {
    const char* text;
    const char* debug;
  };
  const Case cases[] = {
      {"a b", R"("a b")"},
      {"", R"("")"},
      {"say \"hi\"\\", R"("say \"hi\"\\")"},
      {"\t\r\n", R"("\t\r\n")"},
      {"\x01\x7f", R"("\u{1}\u{7f}")"},
      {"caf\u00e9 \u65e5", "\"caf\u00e9 \u65e5\""},
      {"e\u0301", R"("e\u{301}")"},          // combining mark
      {"\u00a0\u3000", R"("\u{a0}\u{3000}")"},  // spaces other than the blank
      {"\u200b", R"("\u{200b}")"},              // format character
  };
  for (const Case& c : cases) EXPECT_EQ(quoted(c.text), c.debug) << c.debug;
  EXPECT_EQ(quoted(std::string_view("a\0b", 3)), R"("a\0b")");
}

TEST(WhiteSpace, TrimsTheUnicodeProperty) {
  struct Case {
    const char* text;
    const char* trimmed;
  };
  // Both ends lose every White_Space code point, non-ASCII ones such as the no-break space,
  // ideographic space and NEL included; inner blanks stay.
  const Case cases[] = {
      {"  a b  ", "a b"},
      {"\t\n\v\f\ra\r", "a"},
      {"\u00a0x\u3000", "x"},
      {"\u2028\u205f\u1680x\u0085", "x"},
      {"\u200bx", "\u200bx"},  // zero-width space is no White_Space
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(trim_white_space(c.text), c.trimmed) << c.text;
}

TEST(WhiteSpace, MalformedUtf8IsKept) {
  // Bytes that are not valid UTF-8 are not trimmed: the lone 0xff survives between removed blanks,
  // and so does a lead byte with no continuation.
  EXPECT_EQ(trim_white_space(" \xff "), "\xff");
  EXPECT_EQ(trim_white_space("\xc2"), "\xc2");
}

TEST(SaturatingCast, NanAndOutOfRangeValues) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  // NaN gives 0 and the infinities give the target type's limits.
  EXPECT_EQ(saturating_cast<std::int64_t>(nan), 0);
  EXPECT_EQ(saturating_cast<std::int64_t>(inf), INT64_MAX);
  EXPECT_EQ(saturating_cast<std::int64_t>(-inf), INT64_MIN);
  // 2 to the 63 is one past INT64_MAX and saturates, while its negation is exactly INT64_MIN.
  EXPECT_EQ(saturating_cast<std::int64_t>(9223372036854775808.0), INT64_MAX);
  EXPECT_EQ(saturating_cast<std::int64_t>(-9223372036854775808.0), INT64_MIN);
  // 9223372036854774784 is the largest double below 2 to the 63 and converts exactly.
  EXPECT_EQ(saturating_cast<std::int64_t>(9223372036854774784.0), 9223372036854774784);
  // In-range values truncate toward zero, so -2.9 gives -2.
  EXPECT_EQ(saturating_cast<std::int32_t>(-2.9), -2);
  EXPECT_EQ(saturating_cast<std::uint8_t>(300.0), 255);
  EXPECT_EQ(saturating_cast<std::uint8_t>(-1.0), 0);
  // 4294967296.0f is 2 to the 32, one past UINT32_MAX.
  EXPECT_EQ(saturating_cast<std::uint32_t>(4294967296.0f), UINT32_MAX);
  EXPECT_EQ(saturating_cast<std::int32_t>(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(RoundedCast, HalfAwayFromZero) {
  EXPECT_EQ(rounded_cast<int>(2.5), 3);
  EXPECT_EQ(rounded_cast<int>(-2.5), -3);
  // The largest double below 0.5: adding 0.5 in double would round up to exactly 1.0, yet the
  // result is 0.
  EXPECT_EQ(rounded_cast<int>(0.49999999999999994), 0);
  // 254.5 rounds up to 255, which still fits; 1e300 saturates to 255.
  EXPECT_EQ(rounded_cast<std::uint8_t>(254.5), 255);
  EXPECT_EQ(rounded_cast<std::uint8_t>(1e300), 255);
}

}  // namespace
}  // namespace quarn
