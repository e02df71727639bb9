/*
 * Tests the steps that build settings. merge_settings lets overrides replace stored values
 * whatever their kind, and fill_default_settings adds defaults only for absent keys.
 * resolve_auto_time_format replaces each Auto time format through a query, logging once when it
 * uses the system's own answer. The last test runs the steps in order: stored settings merged with
 * command-line overrides, then defaults, then hours.
 */
#include "core/settings/settings_assembly.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/command_line_settings.h"
#include "core/settings/system/log_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

TEST(MergeSettings, OverridesWinWhateverTheirKind) {
  Settings stored;
  stored.insert("size", SettingValue::from_number(60));
  stored.insert("wave", SettingValue::from_boolean(true));
  stored.insert("seconds", SettingValue::from_boolean(false));
  Settings overrides;
  overrides.insert("size", SettingValue::from_number(75));
  // An override of another kind than the stored value still replaces it.
  overrides.insert("wave", SettingValue::from_choice("odd"));
  // A key found only in the overrides is kept.
  overrides.insert("extra", SettingValue::from_number(1));

  const Settings merged = merge_settings(stored, overrides);
  EXPECT_EQ(merged.integer("size"), 75);
  EXPECT_EQ(merged.choice("wave"), "odd");
  EXPECT_EQ(merged.boolean("seconds"), false);
  EXPECT_EQ(merged.integer("extra"), 1);
  // Three stored keys plus one new key; keys in both maps are counted once.
  EXPECT_EQ(merged.size(), 4u);
}

TEST(FillDefaultSettings, FillsOnlyAbsentKeys) {
  Settings stored;
  stored.insert("size", SettingValue::from_boolean(true));  // another kind than its definition's
  stored.insert("other", SettingValue::from_number(3));

  const Settings filled = fill_default_settings(stored, builtin_settings());
  // A present key keeps its value even when its kind differs from the definition's.
  EXPECT_EQ(filled.boolean("size"), true);
  EXPECT_EQ(filled.integer("other"), 3);
  EXPECT_EQ(filled.color("backgroundcolor"), (Rgb{0, 0, 0}));
  EXPECT_EQ(filled.boolean("seconds"), true);
  EXPECT_EQ(filled.time_format("timeformat"), TimeFormat::Auto);
  EXPECT_EQ(filled.boolean("wave"), false);
  // Two stored keys plus defaults for the four absent built-in keys: 2 + 4 = 6.
  EXPECT_EQ(filled.size(), 6u);
}

TEST(ResolveAutoTimeFormat, AsksOncePerAutoValue) {
  Settings settings;
  settings.insert("timeformat", SettingValue::from_time_format(TimeFormat::Auto));
  settings.insert("other", SettingValue::from_time_format(TimeFormat::Auto));
  settings.insert("fixed", SettingValue::from_time_format(TimeFormat::Hours24));
  settings.insert("size", SettingValue::from_number(90));
  int queries = 0;
  // The query runs once for each Auto value, so the two Auto entries give two queries.
  const Settings resolved = resolve_auto_time_format(settings, [&] {
    ++queries;
    return TimeFormat::Hours12;
  });
  EXPECT_EQ(queries, 2);
  EXPECT_EQ(resolved.time_format("timeformat"), TimeFormat::Hours12);
  EXPECT_EQ(resolved.time_format("other"), TimeFormat::Hours12);
  // Fixed time formats and values of other kinds pass through unchanged.
  EXPECT_EQ(resolved.time_format("fixed"), TimeFormat::Hours24);
  EXPECT_EQ(resolved.integer("size"), 90);
}

TEST(ResolveAutoTimeFormat, WithoutAutoValuesTheLocaleIsNotAsked) {
  log::LogCapture capture;
  Settings settings;
  settings.insert("timeformat", SettingValue::from_time_format(TimeFormat::Hours12));
  // Called without a query; with no Auto value the result equals the input and nothing is logged.
  EXPECT_EQ(resolve_auto_time_format(settings), settings);
  EXPECT_TRUE(capture.records().empty());
}

TEST(ResolveAutoTimeFormat, TheSystemQueryNeverLeavesAuto) {
  log::LogCapture capture;
  Settings settings;
  settings.insert("timeformat", SettingValue::from_time_format(TimeFormat::Auto));
  const Settings resolved = resolve_auto_time_format(settings);
  // Using the system's answer, the result is never Auto, and exactly one info record is logged for
  // it.
  EXPECT_NE(resolved.time_format("timeformat"), TimeFormat::Auto);
  EXPECT_EQ(capture.records(system_settings_log_target, log::Level::info).size(), 1u);
}

TEST(UserSettings, StoredThenOverridesThenDefaultsThenSystemHours) {
  Settings stored;
  stored.insert("size", SettingValue::from_number(60));
  stored.insert("wave", SettingValue::from_boolean(true));
  // "/s" is passed over; size 75 overrides the stored 60, and the explicit auto is resolved to 24
  // hours later.
  const std::vector<std::string> arguments = {"/s", "--size", "75", "--timeformat", "auto"};

  Settings settings = merge_settings(stored, parse_command_line_settings(arguments, builtin_settings()));
  // Defaults come after the merge, so here they fill only backgroundcolor and seconds, which
  // neither source set.
  settings = fill_default_settings(std::move(settings), builtin_settings());
  // Resolution runs last, so an Auto that comes from a default or from an override is resolved
  // too.
  settings = resolve_auto_time_format(std::move(settings), [] { return TimeFormat::Hours24; });

  Settings expected;
  expected.insert("backgroundcolor", SettingValue::from_color({0, 0, 0}));
  expected.insert("seconds", SettingValue::from_boolean(true));
  expected.insert("timeformat", SettingValue::from_time_format(TimeFormat::Hours24));
  expected.insert("wave", SettingValue::from_boolean(true));
  expected.insert("size", SettingValue::from_number(75));
  EXPECT_EQ(settings, expected);
}

}  // namespace
}  // namespace quarn
