/*
 * Checks merge_option_settings, which joins the options a clock declares with the user's settings.
 * For each declared name, a user value of a fitting kind replaces the declared one. Otherwise the
 * declared value stays and a single warning is logged under metadata_parser_log_target. The tests
 * cover the kind table, the warning texts and how names are matched. Every test reads the warnings
 * through its own LogCapture.
 */
#include "core/metadata/parser/option_merge.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "core/metadata/parser/log_target.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarn::parser_detail {
namespace {

// One shared value of each kind, plus all three time formats, so the table below can pair every
// declared kind with every user kind.
const SettingValue boolean = SettingValue::from_boolean(true);
const SettingValue color = SettingValue::from_color({32, 32, 32});
const SettingValue number = SettingValue::from_number(90);
const SettingValue choice = SettingValue::from_choice("big");
const SettingValue hours12 = SettingValue::from_time_format(TimeFormat::Hours12);
const SettingValue hours24 = SettingValue::from_time_format(TimeFormat::Hours24);
const SettingValue automatic = SettingValue::from_time_format(TimeFormat::Auto);

// Users means the user's value is kept and nothing is logged. Mismatch and Auto both keep the
// declared value and log one warning, each with its own wording.
enum class Outcome { Users, Mismatch, Auto };

struct Case {
  SettingValue declared;
  SettingValue user;
  Outcome outcome;
};

// Keeps only warn-level records of the parser's log target, so records from other targets or
// levels in the same capture are not counted.
std::vector<log::Record> warnings(const log::LogCapture& capture) {
  return capture.records(metadata_parser_log_target, log::Level::warn);
}

// Read from the table: a user value of the same kind wins, and a user choice wins over every
// declared kind. A declared number also accepts 12 or 24 hours. An automatic time format is
// refused whatever the declared kind.
TEST(MergeOptionSettings, FollowsTheKindTable) {
  const Case cases[] = {
      {boolean, boolean, Outcome::Users},   {color, boolean, Outcome::Mismatch},
      {number, boolean, Outcome::Mismatch}, {choice, boolean, Outcome::Mismatch},
      {boolean, color, Outcome::Mismatch},  {color, SettingValue::from_color({1, 2, 3}), Outcome::Users},
      {number, color, Outcome::Mismatch},   {choice, color, Outcome::Mismatch},
      {boolean, automatic, Outcome::Auto},  {color, automatic, Outcome::Auto},
      {number, automatic, Outcome::Auto},   {choice, automatic, Outcome::Auto},
      {boolean, hours12, Outcome::Mismatch}, {color, hours24, Outcome::Mismatch},
      {number, hours12, Outcome::Users},    {number, hours24, Outcome::Users},
      {choice, hours12, Outcome::Mismatch}, {boolean, number, Outcome::Mismatch},
      {color, number, Outcome::Mismatch},   {number, SettingValue::from_number(1), Outcome::Users},
      {choice, number, Outcome::Mismatch},  {boolean, choice, Outcome::Users},
      {color, choice, Outcome::Users},      {number, choice, Outcome::Users},
      {choice, SettingValue::from_choice("small"), Outcome::Users},
  };
  for (const Case& c : cases) {
    const std::string label = c.declared.debug_form() + " <- " + c.user.debug_form();
    // A new capture for each case, so a warning from one case is never counted in the next.
    log::LogCapture capture;
    Settings settings;
    settings.insert("opt", c.user);
    const ClockOption declared[] = {{"opt", c.declared}};
    const Settings merged = merge_option_settings(declared, settings);
    const SettingValue expected = c.outcome == Outcome::Users ? c.user : c.declared;
    EXPECT_EQ(merged.get("opt"), expected) << label;
    const std::vector<log::Record> records = warnings(capture);
    if (c.outcome == Outcome::Users) {
      EXPECT_TRUE(records.empty()) << label;
      continue;
    }
    // ASSERT rather than EXPECT, so records[0] is not read when nothing was logged.
    ASSERT_EQ(records.size(), 1u) << label;
    const std::string message =
        c.outcome == Outcome::Auto
            ? "Setting opt = auto ignored: the settings give the time format of the system in its place"
            : "Setting opt = " + c.user.debug_form() + " ignored: the clock declares it as " +
                  c.declared.debug_form();
    EXPECT_EQ(records[0].message, message) << label;
  }
}

// The "name" pair is a declared color with a user choice, which the table lets through silently,
// so only the "seconds" mismatch warns.
TEST(MergeOptionSettings, WarnsWithBothValuesInDebugForm) {
  log::LogCapture capture;
  Settings settings;
  settings.insert("seconds", SettingValue::from_number(1));
  settings.insert("name", SettingValue::from_choice("x"));
  const ClockOption declared[] = {{"seconds", boolean}, {"name", color}};
  const Settings merged = merge_option_settings(declared, settings);
  EXPECT_EQ(merged.get("seconds"), boolean);
  EXPECT_EQ(merged.get("name"), SettingValue::from_choice("x"));
  const std::vector<log::Record> records = warnings(capture);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, log::Level::warn);
  EXPECT_EQ(records[0].message, "Setting seconds = Number(1) ignored: the clock declares it as Boolean(true)");
}

// The user's "Size" does not match the declared "size", so names are case-sensitive and 50 stays.
// "unrelated" is absent from the result, which holds declared names only. Of the two "twice"
// options, the later one (3) wins. No declared name has a matching user value, so nothing warns.
TEST(MergeOptionSettings, KeepsDeclaredValuesWithoutAUserValueAndLetsTheLaterOfTwoNamesWin) {
  log::LogCapture capture;
  Settings settings;
  settings.insert("unrelated", number);
  settings.insert("Size", number);
  const ClockOption declared[] = {{"size", SettingValue::from_number(50)},
                                  {"twice", boolean},
                                  {"twice", SettingValue::from_number(3)}};
  const Settings merged = merge_option_settings(declared, settings);
  Settings expected;
  expected.insert("size", SettingValue::from_number(50));
  expected.insert("twice", SettingValue::from_number(3));
  EXPECT_EQ(merged, expected);
  EXPECT_TRUE(warnings(capture).empty());
}

}  // namespace
}  // namespace quarn::parser_detail
