/*
 * Checks how read_night_settings turns settings entries into a NightSettings: a mode word, start
 * and end hours, and a brightness given in percent. Missing, out-of-range or wrongly typed values
 * fall back to the defaults Off, 21, 7 and 0.3. Only an unknown mode word logs a warning, and
 * LogCapture collects it so the tests can check it.
 */
#include "core/night/night_settings.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

// Builds settings holding this one entry, so every other field reads as absent and takes its
// default.
Settings with(const char* key, SettingValue value) {
  Settings settings;
  settings.insert(key, std::move(value));
  return settings;
}

TEST(ReadNightSettings, TheBuiltinSettingsNeverDim) {
  log::LogCapture capture;
  // The built-in defaults are filled into empty settings, so this reads exactly what a fresh
  // install would get.
  const Settings settings = fill_default_settings({}, builtin_settings());
  const NightSettings night = read_night_settings(settings);
  EXPECT_EQ(night.mode, NightMode::Off);
  EXPECT_EQ(night.start_hour, 21u);
  EXPECT_EQ(night.end_hour, 7u);
  EXPECT_FLOAT_EQ(night.brightness, 0.3f);
  // The defaults must read without a single warning.
  EXPECT_TRUE(capture.records().empty());
}

TEST(ReadNightSettings, ModeWords) {
  log::LogCapture capture;
  EXPECT_EQ(read_night_settings(with("nightmode", SettingValue::from_choice("on"))).mode, NightMode::On);
  EXPECT_EQ(read_night_settings(with("nightmode", SettingValue::from_choice("schedule"))).mode,
            NightMode::Schedule);
  EXPECT_EQ(read_night_settings(with("nightmode", SettingValue::from_choice("off"))).mode, NightMode::Off);
  // A boolean is not a mode word: it gives Off and, unlike an unknown word, logs nothing.
  EXPECT_EQ(read_night_settings(with("nightmode", SettingValue::from_boolean(true))).mode, NightMode::Off);
  EXPECT_TRUE(capture.records().empty());
}

TEST(ReadNightSettings, UnknownModeWordWarns) {
  log::LogCapture capture;
  EXPECT_EQ(read_night_settings(with("nightmode", SettingValue::from_choice("dim"))).mode, NightMode::Off);
  // The warning quotes the word with its quotes and backslashes escaped, as the second expected
  // record shows.
  EXPECT_EQ(read_night_settings(with("nightmode", SettingValue::from_choice("O\"n\\"))).mode, NightMode::Off);
  const std::vector<log::Record> expected = {
      {log::Level::warn, "vantrel_core::night", "Night mode \"dim\" is unknown, the clock does not dim"},
      {log::Level::warn, "vantrel_core::night",
       "Night mode \"O\\\"n\\\\\" is unknown, the clock does not dim"},
  };
  EXPECT_EQ(capture.records(), expected);
}

TEST(ReadNightSettings, Hours) {
  // Each value is tried as both start and end. Numbers 0 to 23 are taken as given, while 24 and -1
  // fall back to 21 and 7. Hours12 reads as 12, but Hours24, Auto and the choice "5" fall back.
  const struct {
    SettingValue value;
    std::uint32_t start;
    std::uint32_t end;
  } cases[] = {
      {SettingValue::from_number(0), 0, 0},
      {SettingValue::from_number(23), 23, 23},
      {SettingValue::from_number(24), 21, 7},
      {SettingValue::from_number(-1), 21, 7},
      {SettingValue::from_time_format(TimeFormat::Hours12), 12, 12},
      {SettingValue::from_time_format(TimeFormat::Hours24), 21, 7},
      {SettingValue::from_time_format(TimeFormat::Auto), 21, 7},
      {SettingValue::from_choice("5"), 21, 7},
  };
  for (const auto& c : cases) {
    // debug_form names the failing value in the test output.
    EXPECT_EQ(read_night_settings(with("nightstart", c.value)).start_hour, c.start) << c.value.debug_form();
    EXPECT_EQ(read_night_settings(with("nightend", c.value)).end_hour, c.end) << c.value.debug_form();
  }
}

TEST(ReadNightSettings, BrightnessIsClampedPercent) {
  // The number is taken as a percent and clamped to 0 to 1: 150 gives 1.0, -20 gives 0, 45 gives
  // 0.45, and the largest int still gives 1.0. Hours12 and Hours24 read as 12 and 24 percent,
  // while Auto and a boolean fall back to 0.3.
  const struct {
    SettingValue value;
    float brightness;
  } cases[] = {
      {SettingValue::from_number(150), 1.0f},
      {SettingValue::from_number(-20), 0.0f},
      {SettingValue::from_number(45), 0.45f},
      {SettingValue::from_number(2147483647), 1.0f},
      {SettingValue::from_time_format(TimeFormat::Hours12), 0.12f},
      {SettingValue::from_time_format(TimeFormat::Hours24), 0.24f},
      {SettingValue::from_time_format(TimeFormat::Auto), 0.3f},
      {SettingValue::from_boolean(true), 0.3f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(read_night_settings(with("nightbrightness", c.value)).brightness, c.brightness)
        << c.value.debug_form();
  }
}

TEST(ReadNightSettings, AllFieldsTogether) {
  Settings settings;
  settings.insert("nightmode", SettingValue::from_choice("schedule"));
  settings.insert("nightstart", SettingValue::from_number(22));
  settings.insert("nightend", SettingValue::from_number(6));
  settings.insert("nightbrightness", SettingValue::from_number(50));
  // The aggregate lists start hour, end hour, brightness and then mode.
  EXPECT_EQ(read_night_settings(settings), (NightSettings{22, 6, 0.5f, NightMode::Schedule}));
}

}  // namespace
}  // namespace quarn
