/*
 * Tests Settings, a keyed store of typed SettingValue entries. A typed getter returns a value only
 * when the stored kind matches, insert overwrites an existing key, keys compare byte for byte, and
 * iteration runs in unsigned byte order of the keys.
 */
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

TEST(Settings, TypedGettersGiveOnlyTheirKind) {
  Settings settings;
  settings.insert("flag", SettingValue::from_boolean(true));
  settings.insert("color", SettingValue::from_color({1, 2, 3}));
  settings.insert("hours", SettingValue::from_time_format(TimeFormat::Hours24));
  settings.insert("size", SettingValue::from_number(75));
  settings.insert("mode", SettingValue::from_choice("on"));

  EXPECT_EQ(settings.boolean("flag"), true);
  EXPECT_EQ(settings.color("color"), (Rgb{1, 2, 3}));
  EXPECT_EQ(settings.time_format("hours"), TimeFormat::Hours24);
  EXPECT_EQ(settings.integer("size"), 75);
  EXPECT_EQ(settings.choice("mode"), "on");

  // A getter asked for a key that holds another kind yields nullopt rather than converting, so the
  // number 75 is never read as a boolean.
  EXPECT_EQ(settings.boolean("size"), std::nullopt);
  EXPECT_EQ(settings.integer("flag"), std::nullopt);
  EXPECT_EQ(settings.color("mode"), std::nullopt);
  EXPECT_EQ(settings.time_format("size"), std::nullopt);
  EXPECT_EQ(settings.choice("flag"), std::nullopt);
  EXPECT_EQ(settings.integer("absent"), std::nullopt);
  EXPECT_EQ(settings.get("absent"), std::nullopt);
  EXPECT_EQ(settings.get("size"), SettingValue::from_number(75));
}

TEST(Settings, InsertReplacesAndKeysCompareByExactBytes) {
  Settings settings;
  settings.insert("size", SettingValue::from_number(60));
  // The second insert under "size" replaces the number with a choice, and "Size" is a separate
  // key, so two entries remain.
  settings.insert("size", SettingValue::from_choice("big"));
  settings.insert("Size", SettingValue::from_number(1));
  EXPECT_EQ(settings.size(), 2u);
  EXPECT_EQ(settings.choice("size"), "big");
  EXPECT_EQ(settings.integer("Size"), 1);
  EXPECT_FALSE(settings.contains("SIZE"));
}

TEST(Settings, IteratesInByteOrderOfTheKeys) {
  Settings settings;
  // The keys are inserted out of order, so the expected list can only come from sorting them.
  for (const char* key : {"\xc3\xa9t\xc3\xa9", "b", "Z", "a", "_"}) {
    settings.insert(key, SettingValue::from_boolean(true));
  }
  std::vector<std::string> keys;
  for (const auto& [key, value] : settings) keys.push_back(key);
  // Bytes compare unsigned: "é" (0xC3 ...) sorts after every ASCII key.
  EXPECT_EQ(keys, (std::vector<std::string>{"Z", "_", "a", "b", "\xc3\xa9t\xc3\xa9"}));
}

}  // namespace
}  // namespace quarn
