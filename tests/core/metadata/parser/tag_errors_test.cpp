// The error list of faulty root attributes and tags: one line each, in the order they
// arise, under one heading.

#include "core/metadata/parser/parse_metadata.h"
#include "face_fixture.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

using testing::default_settings;
using testing::error_text;
using testing::face;

// After the size and bounds errors, each faulty tag adds one line in document order. The option,
// the comment and the valid show add nothing. An empty id counts as missing. The part errors of
// one digital-clock are joined with ", " on its line. A fade of 1.5 or -5 is refused.
TEST(TagErrors, ListsEveryFaultyTagInDocumentOrder) {
  const std::string metadata = R"(
<option name="unused" value="1"/>
<show value="true"/>
<show id="" value="true"/>
<!-- a comment among the tags -->
<tint id="a" value="#ff0000"/>
<fill id="b"/>
<show id="c" value="#ff0000"/>
<show id="ok" value="true"/>
<rotate id="e  f" value="1"/>
<rotate id="g" value="1" fade="10"/>
<sprite id="h" value="#00ff00" glyphs="d"/>
<sprite id="i" value="1"/>
<sprite id="j" value="1" glyphs="d" fade="5"/>
<sprite id="k" value="1" glyphs="d" at="m" fade="-5"/>
<rotate id="l" value="1" center-x="1"/>
<rotate id="m" value="1" center-x="a" center-y="b"/>
<text/>
<element/>
<bogus id="z"/>
<show id="n" value="$hour == 0" fade="1.5"/>
<sprite id="o" value="&quot;abc&quot;" glyphs="d"/>
<fill id="p" value="$missing"/>
<digital-clock id="dc"><hour1 glyphs="d"/><minute9 id="x"/></digital-clock>
<digital-clock format="$hour"/>
)";
  // Failing root attributes, which head the list ahead of every tag error.
  const std::string text = face(metadata, "", "size=\"$nope\" bounds='\"nope\"'");
  EXPECT_EQ(error_text(parse_metadata(text, default_settings())),
            "Errors in the clock metadata:\n"
            "size: formula '$nope' fails: unknown variable $nope\n"
            "bounds: bounds \"nope\": there is no element with this id\n"
            "<show>: it needs id\n"
            "<show id=\"\">: it needs id\n"
            "<tint id=\"a\">: tint needs from, the color the parts are drawn in, as #rrggbb\n"
            "<fill id=\"b\">: it needs value\n"
            "<show id=\"c\">: value must be true or false, it is a color\n"
            "<rotate id=\"e  f\">: it moves one group, id names several\n"
            "<rotate id=\"g\">: <rotate> has no fade\n"
            "<sprite id=\"h\">: formula '#00ff00' gives a color, not a number\n"
            "<sprite id=\"i\">: glyphs, the prefix of the frames, is missing\n"
            "<sprite id=\"j\">: fade needs at\n"
            "<sprite id=\"k\">: fade must be a whole number of milliseconds, got '-5'\n"
            "<rotate id=\"l\">: center-x and center-y must be given together\n"
            "<rotate id=\"m\">: center-x must be a number, got 'a'\n"
            "<text>: <text> is no longer supported: show a number with <sprite> and a set of frames, see "
            "clock/create-clock-svg.adoc in the plan repository\n"
            "<element>: the old format: the action is now the tag, such as <rotate id=\"...\" value=\"...\"/>, "
            "see clock/create-clock-svg.adoc in the plan repository\n"
            "<bogus id=\"z\">: unknown tag\n"
            "<show id=\"n\">: fade must be a whole number of milliseconds, got '1.5'\n"
            "<sprite id=\"o\">: formula '\"abc\"' gives a text, not a number\n"
            "<fill id=\"p\">: formula '$missing' fails: unknown variable $missing\n"
            "<digital-clock id=\"dc\">: <hour1>: it needs id, <minute9 id=\"x\">: unknown part\n"
            "<digital-clock>: format '$hour' must give 12 or 24");
}

// A tint with neither from nor value reports the missing from. A rotation's fade is refused even
// when everything else is valid. 1e99 is refused as center-y. A fade too large for a whole number
// is refused, and so is an empty one.
TEST(TagErrors, ChecksEachTagInItsOrder) {
  struct Case {
    const char* tag;
    const char* line;
  };
  const Case cases[] = {
      // A tint without from and value reports the from.
      {R"(<tint id="a"/>)", R"(<tint id="a">: tint needs from, the color the parts are drawn in, as #rrggbb)"},
      // The id is checked first.
      {R"(<sprite value="#00ff00"/>)", "<sprite>: it needs id"},
      // A rotation's fade is refused even when everything else is right.
      {R"(<rotate id="r" value="$minute * 6" fade="100"/>)", R"(<rotate id="r">: <rotate> has no fade)"},
      {R"(<sprite id="s e" value="1" glyphs="d"/>)", R"(<sprite id="s e">: it moves one group, id names several)"},
      {R"(<rotate id="r" value="1" center-x="1" center-y="1e99"/>)",
       R"(<rotate id="r">: center-y must be a number, got '1e99')"},
      {R"(<fill id="f" value="&quot;no color&quot;"/>)", R"(<fill id="f">: value must be a color, it is a text)"},
      {R"(<show id="s" value="1"/>)", R"(<show id="s">: value must be true or false, it is a number)"},
      {R"(<show id="s" value="true" fade="99999999999999999999"/>)",
       R"(<show id="s">: fade must be a whole number of milliseconds, got '99999999999999999999')"},
      {R"(<sprite id="s" value="1" glyphs="d" at="m" fade=""/>)",
       R"(<sprite id="s">: fade must be a whole number of milliseconds, got '')"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_text(parse_metadata(face(c.tag), default_settings())),
              std::string("Errors in the clock metadata:\n") + c.line);
  }
}

// One faulty part is enough for the whole digital-clock to fail, and the valid hour1 adds no line.
TEST(TagErrors, AFaultyDigitalClockAddsNoElementAndNoRule) {
  const std::string metadata = R"(
<digital-clock><hour1 id="h1" glyphs="d"/><ampm id="pm" glyphs="ap" fade="5"/></digital-clock>
)";
  EXPECT_EQ(error_text(parse_metadata(face(metadata), default_settings())),
            "Errors in the clock metadata:\n<digital-clock>: <ampm id=\"pm\">: fade needs at");
}

// The tags of the second, namespaced vantrel are listed after those of the first. Its size
// "$ignored" is not evaluated, since root attributes come from the first element only.
TEST(TagErrors, TagsOfASecondVantrelElementFollowThoseOfTheFirst) {
  const std::string text =
      "<svg xmlns=\"http://www.w3.org/2000/svg\"><vantrel><bogus id=\"1\"/></vantrel>"
      "<g><q:vantrel xmlns:q=\"urn:q\" size=\"$ignored\"><bogus id=\"2\"/></q:vantrel></g></svg>";
  EXPECT_EQ(error_text(parse_metadata(text, default_settings())),
            "Errors in the clock metadata:\n<bogus id=\"1\">: unknown tag\n<bogus id=\"2\">: unknown tag");
}

}  // namespace
}  // namespace quarn
