/*
 * Checks the five built-in setting definitions in their order: each row's key, label, default
 * value and the description of the text it accepts.
 */
#include "core/settings/builtin_settings.h"

#include "core/settings/setting_value_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

TEST(BuiltinSettings, FiveDefinitionsInTableOrder) {
  const auto definitions = builtin_settings();
  // Asserted, not just expected, so the indexed loop below never reads past the definitions.
  ASSERT_EQ(definitions.size(), 5u);
  struct Row {
    std::string key;
    std::string label;
    SettingValue default_value;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"backgroundcolor", "Background color", SettingValue::from_color({0, 0, 0}), "a color like #rrggbb"},
      {"seconds", "Seconds", SettingValue::from_boolean(true), "true or false"},
      {"timeformat", "Time format", SettingValue::from_time_format(TimeFormat::Auto), "auto, 12 or 24"},
      {"wave", "Wave every minute", SettingValue::from_boolean(false), "true or false"},
      {"size", "Size, %", SettingValue::from_number(90), "a whole number from 50 to 100"},
  };
  // Compared by index, so a change in the definitions' order fails here even if every key remains.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(definitions[i].key, rows[i].key);
    EXPECT_EQ(definitions[i].label, rows[i].label);
    EXPECT_EQ(default_value(definitions[i]), rows[i].default_value) << rows[i].key;
    EXPECT_EQ(describe_expected(definitions[i]), rows[i].expected) << rows[i].key;
  }
}

}  // namespace
}  // namespace quarn
