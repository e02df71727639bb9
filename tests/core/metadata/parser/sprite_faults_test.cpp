// The faults a sprite and a digital-clock part share: the same checks, each tag with
// its own texts and its own order, so a tag with two faults reports the one it checks
// first.

#include "core/metadata/parser/parse_metadata.h"
#include "face_fixture.h"

#include <gtest/gtest.h>

#include <span>

namespace quarn {
namespace {

using testing::default_settings;
using testing::error_text;
using testing::face;

// tag is the markup placed in the face, and line is the single error line expected under the
// heading.
struct Case {
  const char* tag;
  const char* line;
};

// Each case is parsed alone in the fixture face with default settings, so any second fault would
// show up as an extra line.
void expect_lines(std::span<const Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(error_text(parse_metadata(face(c.tag), default_settings())),
              std::string("Errors in the clock metadata:\n") + c.line)
        << c.tag;
  }
}

// The two-fault cases show a sprite's checking order: id, id naming one group, value, glyphs, fade
// needing at, then the fade number. For example, a value of #00ff00 without glyphs reports the
// value.
TEST(SpriteFaults, ASpriteReportsItsFirstFault) {
  const Case cases[] = {
      // One fault.
      {R"(<sprite value="1" glyphs="d"/>)", "<sprite>: it needs id"},
      {R"(<sprite id="a b" value="1" glyphs="d"/>)", R"(<sprite id="a b">: it moves one group, id names several)"},
      {R"(<sprite id="s" value="1"/>)", R"(<sprite id="s">: glyphs, the prefix of the frames, is missing)"},
      {R"(<sprite id="s" value="1" glyphs="d" fade="5"/>)", R"(<sprite id="s">: fade needs at)"},
      {R"(<sprite id="s" value="1" glyphs="d" at="m" fade="x"/>)",
       R"(<sprite id="s">: fade must be a whole number of milliseconds, got 'x')"},
      // Two faults: the first checked is reported.
      {R"(<sprite id="a b" value="1"/>)", R"(<sprite id="a b">: it moves one group, id names several)"},
      {R"(<sprite id="s" value="#00ff00"/>)", R"(<sprite id="s">: formula '#00ff00' gives a color, not a number)"},
      {R"(<sprite id="s" value="1" fade="5"/>)", R"(<sprite id="s">: glyphs, the prefix of the frames, is missing)"},
      {R"(<sprite id="s" value="1" glyphs="d" fade="x"/>)", R"(<sprite id="s">: fade needs at)"},
  };
  expect_lines(cases);
}

// A part's name is checked before its id, so hour3 is only an unknown part. After that the order
// matches a sprite's, but there is no value check, the wording is "it is one group", and every
// line carries the <digital-clock> prefix.
TEST(SpriteFaults, ADigitalClockPartReportsItsFirstFault) {
  const Case cases[] = {
      // One fault.
      {R"(<digital-clock><hour1 glyphs="d"/></digital-clock>)", "<digital-clock>: <hour1>: it needs id"},
      {R"(<digital-clock><hour1 id="a b" glyphs="d"/></digital-clock>)",
       R"(<digital-clock>: <hour1 id="a b">: it is one group, id names several)"},
      {R"(<digital-clock><hour1 id="h"/></digital-clock>)",
       R"(<digital-clock>: <hour1 id="h">: glyphs, the prefix of the frames, is missing)"},
      {R"(<digital-clock><hour1 id="h" glyphs="d" fade="5"/></digital-clock>)",
       R"(<digital-clock>: <hour1 id="h">: fade needs at)"},
      {R"(<digital-clock><ampm id="p" glyphs="d" at="m" fade="x"/></digital-clock>)",
       R"(<digital-clock>: <ampm id="p">: fade must be a whole number of milliseconds, got 'x')"},
      // Two faults: the first checked is reported.
      {R"(<digital-clock><hour3/></digital-clock>)", "<digital-clock>: <hour3>: unknown part"},
      {R"(<digital-clock><hour1 id="a b"/></digital-clock>)",
       R"(<digital-clock>: <hour1 id="a b">: it is one group, id names several)"},
      {R"(<digital-clock><hour1 id="h" fade="5"/></digital-clock>)",
       R"(<digital-clock>: <hour1 id="h">: fade needs at)"},
      {R"(<digital-clock><ampm id="p" glyphs="d" fade="x"/></digital-clock>)",
       R"(<digital-clock>: <ampm id="p">: fade needs at)"},
  };
  expect_lines(cases);
}

}  // namespace
}  // namespace quarn
