/*
 * Tests how parse_metadata reads the root vantrel's size and bounds, picks the background color
 * and orders its errors. parse_with_root puts two rectangles in the drawing and places the given
 * attributes on the root. size and bounds are formulas evaluated with the settings. Faults show up
 * either as warnings in the log or as lines in the error list.
 */
#include "core/metadata/parser/parse_metadata.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "core/metadata/parser/log_target.h"
#include "face_fixture.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using testing::default_settings;
using testing::error_text;
using testing::face;

// "wide" sits at (10, 20) and is 300 by 100. "narrow" gives no x or y and is expected to sit at
// the origin.
const std::string two_rects =
    R"(<rect id="wide" x="10" y="20" width="300" height="100"/><rect id="narrow" width="200" height="100"/>)";

Result<ClockMetadata> parse_with_root(std::string_view root_attributes, const Settings& settings = default_settings()) {
  return parse_metadata(face("", two_rects, root_attributes), settings);
}

// Warn-level records of the parser's log target only.
std::vector<log::Record> warnings(const log::LogCapture& capture) {
  return capture.records(metadata_parser_log_target, log::Level::warn);
}

// All three spellings give 90. The source kept for a size is trimmed, so " 90 " is stored as "90".
TEST(RootAttributes, SizeDropsOnePercentSignAndTheSpacesAroundIt) {
  for (const char* size : {"90", "90%", " 90 % "}) {
    const Result<ClockMetadata> metadata = parse_with_root(std::string("size=\"") + size + "\"");
    ASSERT_TRUE(metadata.ok()) << error_text(metadata);
    ASSERT_TRUE(metadata->size.has_value());
    EXPECT_EQ(metadata->size->number({}), 90.0f) << size;
  }
  const Result<ClockMetadata> metadata = parse_with_root("size=\" 90 \"");
  ASSERT_TRUE(metadata.ok());
  EXPECT_EQ(metadata->size->source(), "90");
}

// A size outside 10 to 100 warns but stays set. 10 is inside the range and 100.5 is not. The
// quoted text "7" is still taken as 7 percent. The warning names the value the formula gives at
// midnight.
TEST(RootAttributes, SizeOutsideTenToHundredWarnsAndStays) {
  struct Case {
    const char* size;
    const char* warning;  // null when none
  };
  const Case cases[] = {
      {"5", "Size 5% at midnight is taken as the nearest of 10% and 100%"},
      {"100.5", "Size 100.5% at midnight is taken as the nearest of 10% and 100%"},
      {"&quot;7&quot;", "Size 7% at midnight is taken as the nearest of 10% and 100%"},
      {"12.5", nullptr},
      {"10", nullptr},
  };
  for (const Case& c : cases) {
    log::LogCapture capture;
    const Result<ClockMetadata> metadata = parse_with_root(std::string("size=\"") + c.size + "\"");
    ASSERT_TRUE(metadata.ok()) << error_text(metadata);
    EXPECT_TRUE(metadata->size.has_value());
    const std::vector<log::Record> records = warnings(capture);
    if (c.warning == nullptr) {
      EXPECT_TRUE(records.empty()) << c.size;
    } else {
      ASSERT_EQ(records.size(), 1u) << c.size;
      EXPECT_EQ(records[0].message, c.warning);
    }
  }
}

// Each error names the kind the formula gives instead of a number. In "$nope%" the percent sign is
// dropped before evaluation, so the failure quotes '$nope'.
TEST(RootAttributes, SizeMustGiveANumberOfPercent) {
  struct Case {
    const char* size;
    const char* error;
  };
  const Case cases[] = {
      {" #ff0000 ", "size: size ' #ff0000 ' must give a number of percent, it gives a color"},
      {"$hour == 0", "size: size '$hour == 0' must give a number of percent, it gives true or false"},
      {"&quot;big&quot;", "size: size '\"big\"' must give a number of percent, it gives a text"},
      {"$nope%", "size: formula '$nope' fails: unknown variable $nope"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_text(parse_with_root(std::string("size=\"") + c.size + "\"")),
              std::string("Errors in the clock metadata:\n") + c.error);
  }
}

// The bounds formula reads options: the declared seconds=true picks wide, and a user setting of
// false overrides it to pick narrow.
TEST(RootAttributes, BoundsMayPickARectangleByAnOption) {
  const std::string text =
      face(R"(<option name="seconds" value="true"/>)", two_rects, R"(bounds='if($seconds, "wide", "narrow")')");
  const Result<ClockMetadata> wide = parse_metadata(text, default_settings());
  ASSERT_TRUE(wide.ok()) << error_text(wide);
  EXPECT_EQ(wide->bounds, (svg::BoundsRect{10, 20, 300, 100}));

  Settings settings = default_settings();
  settings.insert("seconds", SettingValue::from_boolean(false));
  const Result<ClockMetadata> narrow = parse_metadata(text, settings);
  ASSERT_TRUE(narrow.ok()) << error_text(narrow);
  EXPECT_EQ(narrow->bounds, (svg::BoundsRect{0, 0, 200, 100}));
}

// A bounds formula that depends on $hour is refused, since bounds must not change with the time.
// Numbers and colors are refused too. A bare word is read as an unknown name, not as an id, so ids
// must be quoted.
TEST(RootAttributes, BoundsMustBeTheIdOfARectangleThatDoesNotFollowTheTime) {
  struct Case {
    const char* bounds;
    const char* error;
  };
  const Case cases[] = {
      {R"(bounds='if($hour == 0, "wide", "narrow")')",
       R"(bounds: 'if($hour == 0, "wide", "narrow")' must not follow the time)"},
      {R"(bounds="5")", "bounds: '5' must give the id of a <rect>, it gives a number"},
      {R"(bounds="#abcdef")", "bounds: '#abcdef' must give the id of a <rect>, it gives a color"},
      {R"(bounds="wide")", "bounds: formula 'wide' fails: unknown name wide: variables are written with $, such as $hour"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_text(parse_with_root(c.bounds)), std::string("Errors in the clock metadata:\n") + c.error);
  }
}

// Size is checked first, then bounds, then the tags, even though the tag comes first in the
// markup.
TEST(RootAttributes, SizeErrorComesBeforeBoundsErrorBeforeTagErrors) {
  const Result<ClockMetadata> metadata =
      parse_metadata(face("<bogus/>", "", R"(bounds='"none"' size="#000000")"), default_settings());
  EXPECT_EQ(error_text(metadata),
            "Errors in the clock metadata:\n"
            "size: size '#000000' must give a number of percent, it gives a color\n"
            "bounds: bounds \"none\": there is no element with this id\n"
            "<bogus>: unknown tag");
}

// The face's backgroundcolor option is used when the merged value is a color. A user color wins
// over it. A non-color option such as "black" falls back to the user's setting, and gives no
// background when there is none.
TEST(RootAttributes, BackgroundIsTheFaceOptionWhenItIsAColourElseTheUsersSetting) {
  Settings user = default_settings();
  user.insert("backgroundcolor", SettingValue::from_color({1, 2, 3}));
  struct Case {
    const char* option;
    const Settings* settings;
    std::optional<Rgb> background;
  };
  Settings without_background;
  const Case cases[] = {
      {R"(<option name="backgroundcolor" value="#102030"/>)", &without_background, Rgb{16, 32, 48}},
      {R"(<option name="backgroundcolor" value="#102030"/>)", &user, Rgb{1, 2, 3}},
      {R"(<option name="backgroundcolor" value="black"/>)", &user, Rgb{1, 2, 3}},
      {R"(<option name="backgroundcolor" value="black"/>)", &without_background, std::nullopt},
      {"", &without_background, std::nullopt},
  };
  for (const Case& c : cases) {
    const Result<ClockMetadata> metadata = parse_metadata(face(c.option), *c.settings);
    ASSERT_TRUE(metadata.ok()) << error_text(metadata);
    EXPECT_EQ(metadata->background, c.background) << c.option;
  }
}

// With no vantrel element, nothing is parsed from the face, but the user's backgroundcolor still
// sets the background.
TEST(RootAttributes, AFaceWithoutMetadataHasOnlyTheUsersBackground) {
  Settings user;
  user.insert("backgroundcolor", SettingValue::from_color({9, 8, 7}));
  const Result<ClockMetadata> metadata =
      parse_metadata("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect id=\"r\"/></svg>", user);
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  EXPECT_TRUE(metadata->elements.empty());
  EXPECT_TRUE(metadata->rules.empty());
  EXPECT_FALSE(metadata->size.has_value());
  EXPECT_FALSE(metadata->bounds.has_value());
  EXPECT_EQ(metadata->background, (Rgb{9, 8, 7}));
}

// The second vantrel's size and bounds would fail if they were evaluated. They are not, so only
// the first element's attributes are read.
TEST(RootAttributes, OnlyTheFirstVantrelElementHasRootAttributes) {
  const std::string text =
      "<svg xmlns=\"http://www.w3.org/2000/svg\"><metadata><vantrel size=\"50\"/></metadata>"
      "<vantrel size=\"$nope\" bounds=\"$nope\"/></svg>";
  const Result<ClockMetadata> metadata = parse_metadata(text, default_settings());
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  EXPECT_EQ(metadata->size->source(), "50");
}

}  // namespace
}  // namespace quarn
