/*
 * Checks the variables a formula can read. $hour, $minute, $second, $millisecond and $hour12 come
 * from the given ClockTime as ints, and their names are case-sensitive. Options are read by their
 * exact name with $. A time variable hides an option of the same name only while a time is given.
 */
#include "tests/core/metadata/formula/formula_support.h"

#include <gtest/gtest.h>

#include <string>

namespace quarn {
namespace {

using testing::at;
using testing::evaluated;

TEST(FormulaContext, GivesTheFiveTimeVariables) {
  // at(13, 5, 7, 250) is 13:05:07.250, so $hour12 is 1.
  const ClockTime time = at(13, 5, 7, 250);
  EXPECT_EQ(evaluated("$hour", time), "Number(13)");
  EXPECT_EQ(evaluated("$minute", time), "Number(5)");
  EXPECT_EQ(evaluated("$second", time), "Number(7)");
  EXPECT_EQ(evaluated("$millisecond", time), "Number(250)");
  EXPECT_EQ(evaluated("$hour12", time), "Number(1)");
  // typeof reports these values as int even though value_text prints them as Number.
  EXPECT_EQ(evaluated("typeof($hour)", time), "Text(\"int\")");
}

TEST(FormulaContext, Hour12CountsFrom1To12) {
  // Hours 0 and 12 both give 12, and 13 gives 1, so $hour12 runs 12, 1, ..., 11.
  const struct {
    unsigned hour;
    std::string hour12;
  } cases[] = {{0, "Number(12)"}, {1, "Number(1)"},  {11, "Number(11)"},
               {12, "Number(12)"}, {13, "Number(1)"}, {23, "Number(11)"}};
  for (const auto& c : cases) EXPECT_EQ(evaluated("$hour12", at(c.hour, 0)), c.hour12) << c.hour;
}

TEST(FormulaContext, TimeVariablesAreCaseSensitive) {
  EXPECT_EQ(evaluated("$Hour", at(1, 0)), "error: formula '$Hour' fails: unknown variable $Hour");
}

TEST(FormulaContext, TimeVariablesHideOptionsOnlyWhileATimeIsGiven) {
  Settings options;
  // The "hour" option (99) is hidden by $hour while a time is given and is read when time is
  // nullopt. "hours" never clashes with a time variable.
  options.insert("hour", SettingValue::from_number(99));
  options.insert("hours", SettingValue::from_number(7));
  EXPECT_EQ(evaluated("$hour", at(13, 0), options), "Number(13)");
  EXPECT_EQ(evaluated("$hour", std::nullopt, options), "Number(99)");
  EXPECT_EQ(evaluated("$hours", at(13, 0), options), "Number(7)");
}

TEST(FormulaContext, OptionsAreReadByTheirExactName) {
  Settings options;
  options.insert("Seconds", SettingValue::from_boolean(true));
  EXPECT_EQ(evaluated("$Seconds", at(0, 0), options), "Bool(true)");
  EXPECT_EQ(evaluated("$seconds", at(0, 0), options),
            "error: formula '$seconds' fails: unknown variable $seconds");
  // A name without $ gets a hint that points to the $ form.
  EXPECT_EQ(evaluated("Seconds", at(0, 0), options),
            "error: formula 'Seconds' fails: unknown name Seconds: variables are written "
            "with $, such as $hour");
}

}  // namespace
}  // namespace quarn
