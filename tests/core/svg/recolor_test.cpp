/*
 * Checks recolor, which rewrites colour literals in an SVG text for rules that name element ids. A
 * fill rule replaces each literal below the target with one colour. A tint rule moves each
 * literal's colour in OKLCH by the step from one reference colour to another. The tests cover
 * which literals count, styles, duplicate ids, rule order, gradients reached through references,
 * warnings and the arithmetic of tints, which tinted reads back from the rewritten text.
 */
#include "core/svg/recolor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "base/log_capture.h"
#include "core/metadata/formula/color/oklch_conversion.h"
#include "core/settings/color_text.h"
#include "core/svg/log_target.h"

namespace quarn::svg {
namespace {

// fill sets the rule's flag to true and gives the colour to put in; tint sets it to false and
// gives the from and to colours.
RecolorRule fill(std::vector<std::string> ids, Rgb color) { return {std::move(ids), true, color, {}}; }
RecolorRule tint(std::vector<std::string> ids, Rgb from, Rgb to) {
  return {std::move(ids), false, from, to};
}

std::string recolored(std::string_view text, const std::vector<RecolorRule>& rules) {
  Result<std::string> result = recolor(text, rules);
  EXPECT_TRUE(result.ok()) << result.error().message;
  // On failure an empty text is returned, so the comparison that follows fails as well.
  return result.ok() ? result.value() : std::string();
}

std::vector<std::string> warnings(const log::LogCapture& capture) {
  std::vector<std::string> messages;
  for (const log::Record& record : capture.records(svg::recolor_log_target, log::Level::warn)) {
    messages.push_back(record.message);
  }
  return messages;
}

constexpr Rgb sky{0xAB, 0xCD, 0xEF};

TEST(RecolorTest, FillsEveryLiteralBelowTheTargetAndKeepsOtherPaint) {
  constexpr std::string_view face =
      "<svg><g id='g'><rect fill='#FFF' stroke='none'/><g><path fill=' #123456\n' stroke='red'/></g></g>"
      "<rect fill='#FFF'/></svg>";
  // Each literal keeps the white space around it and comes out as lowercase six-digit hex. 'none',
  // 'red' and the rect outside g are left alone.
  EXPECT_EQ(recolored(face, {fill({"g"}, sky)}),
            "<svg><g id='g'><rect fill='#abcdef' stroke='none'/><g><path fill=' #abcdef\n' stroke='red'/></g></g>"
            "<rect fill='#FFF'/></svg>");
}

TEST(RecolorTest, TakesFillAndStrokeDeclarationsFromStyles) {
  constexpr std::string_view face =
      "<svg xmlns:q='urn:q'><path id='p' style='fill : #000 ;stroke:#fff;FILL:#000;opacity:1;stroke'"
      " q:fill='#000' fill-opacity='#000'/></svg>";
  // Declarations match only the exact lowercase property name, with spaces allowed around the
  // colon. FILL, the valueless stroke, the prefixed q:fill and fill-opacity are untouched.
  EXPECT_EQ(recolored(face, {fill({"p"}, sky)}),
            "<svg xmlns:q='urn:q'><path id='p' style='fill : #abcdef ;stroke:#abcdef;FILL:#000;opacity:1;stroke'"
            " q:fill='#000' fill-opacity='#000'/></svg>");
}

TEST(RecolorTest, LeavesWhatIsNoColourLiteralAlone) {
  constexpr std::string_view face =
      "<svg><g id='g' fill='#abcd' stroke='#ggg'><rect fill='&#x23;fff'/><rect fill='#1234567'/>"
      "<rect fill='rgb(1,2,3)'/><rect fill='currentColor'/></g></svg>";
  // Four hex digits, non-hex digits, a '#' written as a character reference, seven digits, rgb()
  // and currentColor are all kept byte for byte.
  EXPECT_EQ(recolored(face, {fill({"g"}, sky)}), face);
}

TEST(RecolorTest, RecoloursOnlyTheFirstElementWithAnId) {
  constexpr std::string_view face = "<svg><rect id='r' fill='#000'/><rect id='r' fill='#000'/></svg>";
  EXPECT_EQ(recolored(face, {fill({"r"}, sky)}),
            "<svg><rect id='r' fill='#abcdef'/><rect id='r' fill='#000'/></svg>");
}

TEST(RecolorTest, GivesALiteralTheColourOfTheFirstRuleThatReachesIt) {
  constexpr std::string_view face = "<svg><g id='outer'><rect id='inner' fill='#000'/></g></svg>";
  const std::vector<RecolorRule> rules = {fill({"inner"}, sky), fill({"outer", "inner"}, {1, 2, 3})};
  // Both rules reach the rect, the second through its parent 'outer'. The first rule in the list
  // wins.
  EXPECT_EQ(recolored(face, rules), "<svg><g id='outer'><rect id='inner' fill='#abcdef'/></g></svg>");
  // The later tint is computed from the colour in the text, not from the fill.
  const std::vector<RecolorRule> tints = {tint({"inner"}, {0, 0, 0}, {9, 9, 9}), fill({"outer"}, sky)};
  // Here the tint comes first and takes the literal, rewriting black as six-digit black. The later
  // fill of 'outer' therefore leaves it alone.
  EXPECT_EQ(recolored(face, tints), "<svg><g id='outer'><rect id='inner' fill='#000000'/></g></svg>");
}

TEST(RecolorTest, FollowsGradientReferencesToTheirStops) {
  constexpr std::string_view face =
      "<svg xmlns:x='http://www.w3.org/1999/xlink'><defs>"
      "<linearGradient id='base'><stop stop-color='#000'/><stop style='stop-color:#fff'/>"
      "<stop stop-color='red'/></linearGradient>"
      "<linearGradient id='g' x:href='#base'/>"
      "<radialGradient id='h' href='#g'/></defs>"
      "<rect id='a' fill=\"url( '#h' )\"/><rect id='b' fill='url(#base)'/></svg>";
  // h refers to g, which refers to base, so the stops of base change. The named colour red and the
  // url() attributes stay. Rect b shares those stops, so its paint changes too.
  const std::string expected =
      "<svg xmlns:x='http://www.w3.org/1999/xlink'><defs>"
      "<linearGradient id='base'><stop stop-color='#abcdef'/><stop style='stop-color:#abcdef'/>"
      "<stop stop-color='red'/></linearGradient>"
      "<linearGradient id='g' x:href='#base'/>"
      "<radialGradient id='h' href='#g'/></defs>"
      "<rect id='a' fill=\"url( '#h' )\"/><rect id='b' fill='url(#base)'/></svg>";
  log::LogCapture capture;
  EXPECT_EQ(recolored(face, {fill({"a"}, sky)}), expected);
  EXPECT_TRUE(warnings(capture).empty());
}

TEST(RecolorTest, WarnsAboutMissingTargetsAndGradientsAndGoesOn) {
  constexpr std::string_view face =
      "<svg><linearGradient id='empty' href='#nowhere'/><linearGradient id='loop' href='#loop'/>"
      "<g id='g' fill='#000'><rect fill='url(#missing)'/><rect fill='url(#empty)'/>"
      "<rect fill='url(#loop)'/><rect fill='url(other.svg#g)'/><rect fill='url(#g'/></g></svg>";
  log::LogCapture capture;
  // 'g' is still found and recoloured although 'absent' is not. Only the missing gradient and the
  // one whose reference leads nowhere produce warnings. The self-referring gradient, the reference
  // into another file and the unclosed url( produce none.
  const std::string result = recolored(face, {fill({"absent", "g"}, sky)});
  EXPECT_EQ(result.find("fill='#000'"), std::string::npos);
  EXPECT_EQ(warnings(capture), (std::vector<std::string>{"Recolor target absent not found in the drawing",
                                                         "Gradient missing not found or has no stops",
                                                         "Gradient empty not found or has no stops"}));
}

TEST(RecolorTest, IgnoresTintsThatChangeNothing) {
  log::LogCapture capture;
  const std::vector<RecolorRule> rules = {tint({"absent"}, sky, sky)};
  // A tint from a colour to the same colour changes nothing. Even text that is no XML comes back
  // unchanged, and no missing target is reported.
  EXPECT_EQ(recolored("<svg> not even XML", rules), "<svg> not even XML");
  EXPECT_EQ(recolored("<svg> not even XML", {}), "<svg> not even XML");
  EXPECT_TRUE(warnings(capture).empty());
}

TEST(RecolorTest, RefusesATextThatIsNoXmlWhenARuleRemains) {
  const std::vector<RecolorRule> rules = {fill({"g"}, sky)};
  const Result<std::string> result = recolor("<svg>", rules);
  ASSERT_FALSE(result.ok());
  // With a fill rule left, the text must parse, and '<svg>' ends before its element closes.
  EXPECT_TRUE(result.error().message.starts_with("Failed to parse SVG: the text ends before")) << result.error().message;
}

// The colour a tint gives to a part drawn in `old`, read back from the text.
Rgb tinted(Rgb from, Rgb to, Rgb old) {
  const std::string face = "<svg><rect id='r' fill='" + format_color(old) + "'/></svg>";
  const std::string result = recolored(face, {tint({"r"}, from, to)});
  // 6 is the length of fill=' and the seven characters after it are the #rrggbb literal. If
  // parsing fails the helper returns 1,2,3, so the comparison fails visibly.
  const std::size_t value = result.find("fill='") + 6;
  return parse_color(std::string_view(result).substr(value, 7)).value_or(Rgb{1, 2, 3});
}

TEST(RecolorTest, TintsFromAGreyGiveTheChromaAndHueOfTheTarget) {
  const Rgb grey{0x80, 0x80, 0x80};
  const Rgb blue{0x33, 0x66, 0xCC};
  const Oklch target = rgb_to_oklch(blue);
  // Lightness scales by the target's lightness over the grey's, while chroma and hue come from the
  // target. Black therefore keeps a lightness of 0.
  const double factor = target.l / rgb_to_oklch(grey).l;
  for (Rgb old : {Rgb{0x80, 0x80, 0x80}, Rgb{0x40, 0x40, 0x40}, Rgb{0xFF, 0xFF, 0xFF}, Rgb{0, 0, 0}}) {
    const Oklch source = rgb_to_oklch(old);
    EXPECT_EQ(tinted(grey, blue, old), oklch_to_rgb({source.l * factor, target.c, target.h}))
        << format_color(old);
  }
  // A part drawn in the grey itself gets the target colour.
  const Rgb same = tinted(grey, blue, grey);
  // For the grey itself the factor gives exactly the target's lightness, and the round trip
  // through OKLCH lands within 1 on each channel.
  EXPECT_NEAR(same.r, blue.r, 1);
  EXPECT_NEAR(same.g, blue.g, 1);
  EXPECT_NEAR(same.b, blue.b, 1);
}

TEST(RecolorTest, TintsNeverMakeAPartLighter) {
  const Rgb from{0x80, 0x20, 0x20};
  const Rgb to{0x60, 0xC0, 0xFF};  // lighter and of another hue
  const Oklch source = rgb_to_oklch(from);
  const Oklch target = rgb_to_oklch(to);
  for (Rgb old : {Rgb{0x80, 0x20, 0x20}, Rgb{0xC0, 0x40, 0x30}, Rgb{0x40, 0x10, 0x18}}) {
    const Oklch before = rgb_to_oklch(old);
    // Although the target is lighter, the part's lightness stays within 0.01 of its own.
    const Oklch after = rgb_to_oklch(tinted(from, to, old));
    EXPECT_NEAR(after.l, before.l, 0.01) << format_color(old);
    // The hue must turn by the same angle as from to to. std::remainder wraps the difference into
    // one turn, so a turn across the seam at 0 still reads near 0.
    const double turn = std::remainder(after.h - before.h - (target.h - source.h), 2 * std::numbers::pi);
    EXPECT_NEAR(turn, 0, 0.05) << format_color(old);
  }
}

}  // namespace
}  // namespace quarn::svg
