/*
 * Tests parsing setting texts, describing what each kind accepts, and default values. The
 * definitions are made in place, one for each kind plus a choice with no options.
 */
#include "core/settings/setting_value_text.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace quarn {
namespace {

// Option values a and b with their labels; the letter definition accepts only these values, with
// case kept, as "A" is refused.
constexpr std::array<ChoiceOption, 2> letters = {{{"a", "Letter A"}, {"b", "Letter B"}}};

const SettingDef flag{setting_kind::Boolean{true}, "seconds", "Seconds"};
const SettingDef color{setting_kind::Color{}, "backgroundcolor", "Background color"};
const SettingDef hours{setting_kind::TimeFormat{}, "timeformat", "Time format"};
// A number with default 90 and accepted range 50 to 100, as default_value and describe_expected
// below show.
const SettingDef size{setting_kind::Number{90, 50, 100}, "size", "Size, %"};
const SettingDef letter{setting_kind::Choice{"a", letters}, "letter", "Letter"};
// A choice with an empty default and no options, so no text is accepted, not even the empty one.
const SettingDef nothing{setting_kind::Choice{"", {}}, "nothing", "Nothing"};

TEST(ParseSettingValue, AcceptedTexts) {
  const struct {
    const SettingDef& definition;
    std::string_view text;
    SettingValue value;
  } cases[] = {
      {flag, "true", SettingValue::from_boolean(true)},
      {flag, "false", SettingValue::from_boolean(false)},
      {color, " #0a0B0c ", SettingValue::from_color({10, 11, 12})},
      {hours, "auto", SettingValue::from_time_format(TimeFormat::Auto)},
      {hours, " 12", SettingValue::from_time_format(TimeFormat::Hours12)},
      {size, " 75 ", SettingValue::from_number(75)},
      {size, "50", SettingValue::from_number(50)},
      {size, "+100", SettingValue::from_number(100)},
      {letter, " b\t", SettingValue::from_choice("b")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_setting_value(c.definition, c.text), std::optional<SettingValue>(c.value))
        << c.definition.key << " " << c.text;
  }
}

// Booleans take the exact lower-case words with no surrounding space, while the other kinds accept
// trimmed text. Numbers refuse values outside the range, a minus sign below it and a trailing
// percent sign.
TEST(ParseSettingValue, RefusedTexts) {
  const struct {
    const SettingDef& definition;
    std::string_view text;
  } cases[] = {
      {flag, " true"}, {flag, "True"}, {flag, "1"},     {flag, ""},
      {color, "#abc"}, {hours, "Auto"}, {size, "101"},  {size, "49"},
      {size, "-90"},   {size, "75%"},  {letter, "A"},   {letter, "c"},
      {letter, ""},    {nothing, ""},  {nothing, "a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_setting_value(c.definition, c.text), std::nullopt)
        << c.definition.key << " " << c.text;
  }
}

TEST(DescribeExpected, NamesWhatEachKindAccepts) {
  EXPECT_EQ(describe_expected(flag), "true or false");
  EXPECT_EQ(describe_expected(color), "a color like #rrggbb");
  EXPECT_EQ(describe_expected(hours), "auto, 12 or 24");
  EXPECT_EQ(describe_expected(size), "a whole number from 50 to 100");
  // The upper bound 2147483647 is printed in full, and a negative lower bound keeps its sign.
  EXPECT_EQ(describe_expected(SettingDef{setting_kind::Number{0, -5, 2147483647}, "n", "N"}),
            "a whole number from -5 to 2147483647");
  EXPECT_EQ(describe_expected(letter), "one of a, b");
}

TEST(DefaultValue, OfEachKind) {
  EXPECT_EQ(default_value(flag), SettingValue::from_boolean(true));
  EXPECT_EQ(default_value(color), SettingValue::from_color({0, 0, 0}));
  EXPECT_EQ(default_value(hours), SettingValue::from_time_format(TimeFormat::Auto));
  EXPECT_EQ(default_value(size), SettingValue::from_number(90));
  EXPECT_EQ(default_value(letter), SettingValue::from_choice("a"));
}

}  // namespace
}  // namespace quarn
