/*
 * Checks how as_bool, as_color and as_number read a FormulaValue. Each takes a value of its own
 * kind, or text that spells one after surrounding whitespace is trimmed. Every other kind gives
 * nullopt. value_kind_text names each kind for messages.
 */
#include "core/metadata/formula/formula_value_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quarn {
namespace {

const FormulaValue red = FormulaValue::from_color({255, 0, 0});

TEST(FormulaValueReading, TruthValueFromBoolOrExactWord) {
  const struct {
    FormulaValue value;
    // Whitespace is trimmed, including U+3000 and U+00A0. Only lowercase true and false count, so
    // "True", "1", empty text and numbers give nullopt.
    std::optional<bool> truth;
  } cases[] = {
      {FormulaValue::from_bool(true), true},
      {FormulaValue::from_bool(false), false},
      {FormulaValue::from_text(" false\n"), false},
      {FormulaValue::from_text("\u3000true\u00a0"), true},
      {FormulaValue::from_text("True"), std::nullopt},
      {FormulaValue::from_text("1"), std::nullopt},
      {FormulaValue::from_text(""), std::nullopt},
      {FormulaValue::from_number(1), std::nullopt},
      {red, std::nullopt},
  };
  // The kind text is printed so a failing row can be identified.
  for (const auto& c : cases) EXPECT_EQ(as_bool(c.value), c.truth) << value_kind_text(c.value);
}

TEST(FormulaValueReading, ColourFromColorOrColourText) {
  const struct {
    FormulaValue value;
    // Colour text is six hex digits, with or without #, and may have spaces around it. Three-digit
    // forms, names and a number such as 0xff0000 are refused.
    std::optional<Rgb> color;
  } cases[] = {
      {red, Rgb{255, 0, 0}},
      {FormulaValue::from_text(" #FF8000 "), Rgb{255, 128, 0}},
      {FormulaValue::from_text("00ff00"), Rgb{0, 255, 0}},
      {FormulaValue::from_text("green"), std::nullopt},
      {FormulaValue::from_text("#fff"), std::nullopt},
      {FormulaValue::from_bool(true), std::nullopt},
      {FormulaValue::from_number(0xff0000), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(as_color(c.value), c.color) << value_kind_text(c.value);
}

TEST(FormulaValueReading, NumberFromNumberOrDecimalText) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const struct {
    FormulaValue value;
    // Decimal text may have a leading +, an exponent or the word Infinity. A doubled sign and
    // empty text are refused.
    std::optional<double> number;
  } cases[] = {
      {FormulaValue::from_number(12.5), 12.5},
      {FormulaValue::from_number(-infinity), -infinity},
      {FormulaValue::from_text(" -2.5e1\n"), -25},
      {FormulaValue::from_text("+3"), 3},
      {FormulaValue::from_text("Infinity"), infinity},
      {FormulaValue::from_text("--3"), std::nullopt},
      {FormulaValue::from_text("three"), std::nullopt},
      {FormulaValue::from_text(""), std::nullopt},
      {FormulaValue::from_bool(true), std::nullopt},
      {red, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(as_number(c.value), c.number) << value_kind_text(c.value);
}

TEST(FormulaValueReading, NotANumberStaysNotANumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN number and the text "NaN" both give a present NaN, not nullopt, so callers must test for
  // NaN themselves.
  for (const FormulaValue& value : {FormulaValue::from_number(nan), FormulaValue::from_text("NaN")}) {
    const std::optional<double> number = as_number(value);
    ASSERT_TRUE(number.has_value());
    EXPECT_TRUE(std::isnan(*number));
  }
}

TEST(FormulaValueReading, KindTextsNameEveryKind) {
  EXPECT_EQ(value_kind_text(FormulaValue::from_number(1)), "a number");
  EXPECT_EQ(value_kind_text(FormulaValue::from_bool(false)), "true or false");
  EXPECT_EQ(value_kind_text(red), "a color");
  EXPECT_EQ(value_kind_text(FormulaValue::from_text("1")), "a text");
}

}  // namespace
}  // namespace quarn
