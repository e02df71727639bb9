/*
 * Checks SettingValue's debug text for each kind, with quotes and backslashes in a choice escaped.
 * Also checks that kind() and the as_ accessors report the payload, where an accessor for another
 * kind gives a null pointer.
 */
#include "core/settings/setting_value.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

TEST(SettingValue, DebugForm) {
  EXPECT_EQ(SettingValue::from_boolean(true).debug_form(), "Boolean(true)");
  EXPECT_EQ(SettingValue::from_boolean(false).debug_form(), "Boolean(false)");
  EXPECT_EQ(SettingValue::from_color({32, 32, 32}).debug_form(), "Color((32, 32, 32))");
  EXPECT_EQ(SettingValue::from_time_format(TimeFormat::Hours12).debug_form(), "TimeFormat(Hours12)");
  EXPECT_EQ(SettingValue::from_number(90).debug_form(), "Number(90)");
  EXPECT_EQ(SettingValue::from_number(-7).debug_form(), "Number(-7)");
  EXPECT_EQ(SettingValue::from_choice("word").debug_form(), "Choice(\"word\")");
  EXPECT_EQ(SettingValue::from_choice("a\"b\\").debug_form(), "Choice(\"a\\\"b\\\\\")");
}

TEST(SettingValue, KindAndPayload) {
  const SettingValue number = SettingValue::from_number(5);
  EXPECT_EQ(number.kind(), SettingValueKind::Number);
  ASSERT_NE(number.as_number(), nullptr);
  EXPECT_EQ(*number.as_number(), 5);
  EXPECT_EQ(number.as_boolean(), nullptr);
  EXPECT_EQ(SettingValue::from_choice("on").kind(), SettingValueKind::Choice);
  EXPECT_EQ(SettingValue::from_color({}).kind(), SettingValueKind::Color);
  // Values of different kinds compare unequal, and equal choices compare equal.
  EXPECT_NE(SettingValue::from_number(1), SettingValue::from_boolean(true));
  EXPECT_EQ(SettingValue::from_choice("x"), SettingValue::from_choice("x"));
}

}  // namespace
}  // namespace quarn
