/*
 * Checks that option_values turns Settings into named formula values sorted by name, and that a
 * colour option reads as a colour in formulas.
 */
#include "core/metadata/formula/option_values.h"

#include "tests/core/metadata/formula/formula_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

TEST(OptionValues, ConvertsEveryKindInNameOrder) {
  Settings options;
  options.insert("word", SettingValue::from_choice("auto"));
  options.insert("b", SettingValue::from_boolean(true));
  options.insert("a12", SettingValue::from_time_format(TimeFormat::Hours12));
  options.insert("a24", SettingValue::from_time_format(TimeFormat::Hours24));
  options.insert("aauto", SettingValue::from_time_format(TimeFormat::Auto));
  options.insert("color", SettingValue::from_color(Rgb{255, 128, 0}));
  options.insert("n", SettingValue::from_number(-7));
  // "B" is inserted last but printed first, because the names sort by character value and
  // uppercase letters come before lowercase.
  options.insert("B", SettingValue::from_boolean(false));

  std::vector<std::string> printed;
  for (const OptionValue& option : option_values(options)) {
    printed.push_back(option.name + "=" + option.value.debug_form());
  }
  // Time formats become Int(12) or Int(24), with Auto as 24. Colours become hex String text, and
  // choices stay String.
  EXPECT_EQ(printed, (std::vector<std::string>{
                         "B=Boolean(false)", "a12=Int(12)", "a24=Int(24)", "aauto=Int(24)",
                         "b=Boolean(true)", "color=String(\"#ff8000\")", "n=Int(-7)",
                         "word=String(\"auto\")"}));
}

TEST(OptionValues, AColourOptionIsAColourInFormulas) {
  Settings options;
  options.insert("accent", SettingValue::from_color(Rgb{255, 128, 0}));
  options.insert("timeformat", SettingValue::from_time_format(TimeFormat::Hours12));
  // The option's value is text, yet $accent evaluates as a Color, and darken by 0 returns it
  // unchanged.
  EXPECT_EQ(testing::evaluated("$accent", {}, options), "Color(#ff8000)");
  EXPECT_EQ(testing::evaluated("darken($accent, 0)", {}, options), "Color(#ff8000)");
  // Hours12 compares equal to the number 12.
  EXPECT_EQ(testing::evaluated("$timeformat == 12", {}, options), "Bool(true)");
}

}  // namespace
}  // namespace quarn
