/*
 * Tests parse_command_line_settings against the built-in definitions: an argument --key naming a
 * known key takes the next argument as its value. The fixture collects the warnings logged to the
 * settings target. A missing or refused value warns with the key's expected text, while unknown or
 * miswritten keys and stray arguments are passed over without any record. A later valid value
 * replaces an earlier one.
 */
#include "core/settings/command_line_settings.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/log_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

using Arguments = std::vector<std::string>;

class CommandLineSettings : public ::testing::Test {
 protected:
  Settings parse(const Arguments& arguments) {
    return parse_command_line_settings(arguments, builtin_settings());
  }
  std::vector<std::string> warnings() const {
    std::vector<std::string> messages;
    // Only warn-level records of the settings target; record_count counts every record of every
    // target.
    for (const log::Record& record : capture_.records(settings_log_target, log::Level::warn)) {
      messages.push_back(record.message);
    }
    return messages;
  }
  std::size_t record_count() const { return capture_.records().size(); }

  log::LogCapture capture_;
};

TEST_F(CommandLineSettings, TakesTheValueAfterAKnownKey) {
  // "/s" and "face.svg" name no key and are passed over, so only the two known keys end up in the
  // result.
  const Settings settings = parse({"/s", "--size", "75", "face.svg", "--backgroundcolor", "#102030"});
  EXPECT_EQ(settings.size(), 2u);
  EXPECT_EQ(settings.integer("size"), 75);
  EXPECT_EQ(settings.color("backgroundcolor"), (Rgb{16, 32, 48}));
  EXPECT_EQ(record_count(), 0u);
}

TEST_F(CommandLineSettings, MissingValueWarnsAndInsertsNothing) {
  const Settings settings = parse({"--wave", "true", "--size"});
  EXPECT_EQ(settings.boolean("wave"), true);
  EXPECT_FALSE(settings.contains("size"));
  EXPECT_EQ(warnings(), std::vector<std::string>{"--size needs a whole number from 50 to 100"});
}

TEST_F(CommandLineSettings, ARefusedValueStaysConsumed) {
  // "--wave" is the size's value: refused, consumed; then "true" is passed over.
  const Settings settings = parse({"--size", "--wave", "true"});
  EXPECT_TRUE(settings.empty());
  EXPECT_EQ(warnings(), std::vector<std::string>{"--size needs a whole number from 50 to 100"});
}

TEST_F(CommandLineSettings, UnknownAndMiswrittenKeysArePassedOverSilently) {
  // Key matching is exact: a different case, an equals sign, a bare -- or -, or a missing prefix
  // all fail to name a key.
  const Settings settings = parse({"--Size", "75", "--size=75", "--", "-", "--nightmode", "on", "size"});
  EXPECT_TRUE(settings.empty());
  EXPECT_EQ(record_count(), 0u);
}

TEST_F(CommandLineSettings, LaterOverridesWin) {
  const Settings settings = parse({"--seconds", "true", "--seconds", "false", "--timeformat", "12",
                                   "--timeformat", "bogus"});
  EXPECT_EQ(settings.boolean("seconds"), false);
  // A refused later value leaves the earlier one.
  EXPECT_EQ(settings.time_format("timeformat"), TimeFormat::Hours12);
  EXPECT_EQ(warnings(), std::vector<std::string>{"--timeformat needs auto, 12 or 24"});
}

TEST_F(CommandLineSettings, AValueMayLookLikeAKey) {
  // A key that itself starts with -- shows that the prefix is removed only once: ----x names the
  // key --x.
  const SettingDef definitions[] = {{setting_kind::Boolean{}, "--x", "Odd"}};
  const Settings settings = parse_command_line_settings(Arguments{"----x", "true"}, definitions);
  EXPECT_EQ(settings.boolean("--x"), true);
}

}  // namespace
}  // namespace quarn
