/*
 * Checks that style_depends_on_time is true when a rule value or the size formula reads a time
 * variable. Reading options alone does not make it true.
 */
#include "core/metadata/formula/style_depends_on_time.h"

#include "tests/core/metadata/formula/style_support.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using testing::compiled;
using testing::fill_rule;
using testing::show_rule;

TEST(StyleDependsOnTime, OptionsAloneDoNotFollowTheTime) {
  Settings options;
  options.insert("seconds", SettingValue::from_boolean(true));
  ClockMetadata metadata;
  EXPECT_FALSE(style_depends_on_time(metadata));

  // $seconds here is an option compiled in, not a time variable, so this rule does not follow the
  // time.
  metadata.rules.push_back({{"a"}, compiled("$seconds", options), {}, {StyleRuleKind::Show{}}});
  metadata.rules.push_back(fill_rule({"b"}, "#ff0000"));
  metadata.size = compiled("80");
  EXPECT_FALSE(style_depends_on_time(metadata));
}

TEST(StyleDependsOnTime, ARuleOrSizeReadingTheTimeFollowsIt) {
  ClockMetadata by_rule;
  by_rule.rules.push_back(fill_rule({"b"}, "#ff0000"));
  // One time-reading rule among others is enough to make the style follow the time.
  by_rule.rules.push_back(show_rule({"a"}, "$second % 2 == 0"));
  EXPECT_TRUE(style_depends_on_time(by_rule));

  ClockMetadata by_size;
  by_size.size = compiled("50 + $hour");
  EXPECT_TRUE(style_depends_on_time(by_size));
}

}  // namespace
}  // namespace quarn
