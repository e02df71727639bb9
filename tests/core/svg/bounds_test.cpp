/*
 * Tests the SVG bounds helpers. crop_to_bounds replaces the root's size attributes with a viewBox,
 * width and height from a BoundsRect and keeps every other byte. find_bounds_rect reads a rect by
 * id and checks it in a fixed order. read_plain_float accepts only plain decimal numbers. The crop
 * and find helpers wrap the calls so each case holds only the fragment under test.
 */
#include "core/svg/bounds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "core/svg/plain_number.h"

namespace quarn::svg {

// gtest calls PrintTo to show a BoundsRect in failure messages as {x, y, width, height}.
void PrintTo(const BoundsRect& rect, std::ostream* out) {
  *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}

namespace {

constexpr BoundsRect sample_bounds{10, 20, 300, 400};
// The attributes expected for sample_bounds, each with a leading space, in the order viewBox,
// width, height.
constexpr std::string_view inserted = R"( viewBox="10 20 300 400" width="300" height="400")";

std::string crop(std::string_view text, const BoundsRect& bounds = sample_bounds) {
  Result<std::string> cropped = crop_to_bounds(text, bounds);
  EXPECT_TRUE(cropped.ok()) << cropped.error().message;
  // A failed crop has already been reported by EXPECT_TRUE; the empty string makes the caller's
  // comparison fail as well.
  return cropped.ok() ? cropped.value() : std::string();
}

TEST(CropToBoundsTest, ReplacesTheRootsSizeAndKeepsEveryOtherByte) {
  constexpr std::string_view face =
      "<?xml version=\"1.0\"?>\n<svg version=\"1.1\" width=\"800\"\n     height=\"600\" "
      "viewBox=\"0 0 800 600\">\n  <rect width=\"5\" height=\"6\"/>\n</svg>\n";
  // The old width, height and viewBox go together with the white space before each one, including
  // the line break before height.
  EXPECT_EQ(crop(face), "<?xml version=\"1.0\"?>\n<svg" + std::string(inserted) +
                            " version=\"1.1\">\n  <rect width=\"5\" height=\"6\"/>\n</svg>\n");
}

TEST(CropToBoundsTest, InsertsAfterTheTagNameAsWritten) {
  struct Case {
    std::string_view face;
    std::string expected;
  };
  const Case cases[] = {
      {"<svg version=\"1.1\"><g/></svg>", "<svg" + std::string(inserted) + " version=\"1.1\"><g/></svg>"},
      {"<svg/>", "<svg" + std::string(inserted) + "/>"},
      {"<s:svg xmlns:s=\"http://www.w3.org/2000/svg\" s:width=\"8\"/>",
       "<s:svg" + std::string(inserted) + " xmlns:s=\"http://www.w3.org/2000/svg\"/>"},
      // Each removed attribute takes the line break and indentation in front of it; the
      // white space in front of the first kept attribute stays.
      {"<svg\n  width=\"1\"\n  id=\"face\"\n  height=\"2\"\n  viewBox=\"0 0 1 2\"></svg>",
       "<svg" + std::string(inserted) + "\n  id=\"face\"></svg>"},
      // A namespace declaration is no size, whatever its prefix is called.
      {"<svg xmlns:width=\"urn:w\" width=\"1\"/>", "<svg" + std::string(inserted) + " xmlns:width=\"urn:w\"/>"},
  };
  for (const Case& c : cases) EXPECT_EQ(crop(c.face), c.expected) << c.face;
}

TEST(CropToBoundsTest, WritesTheShortestFormOfEachNumber) {
  // Each number is written in its shortest form, so 0.1f prints as 0.1 and whole values carry no
  // decimal point.
  EXPECT_EQ(crop("<svg/>", {-40, 0.1f, 12.5f, 300}),
            R"(<svg viewBox="-40 0.1 12.5 300" width="12.5" height="300"/>)");
}

TEST(CropToBoundsTest, RefusesATextThatIsNoXml) {
  const Result<std::string> cropped = crop_to_bounds("<svg>", sample_bounds);
  ASSERT_FALSE(cropped.ok());
  EXPECT_EQ(cropped.error().message,
            "Failed to parse SVG: the text ends before the end tag of <svg> at line 1, column 6");
}

Result<BoundsRect> find(std::string_view drawing, std::string_view id = "b") {
  // Wraps the fragment in a root that declares the q prefix, so foreign elements and attributes
  // can appear in the cases.
  return find_bounds_rect("<svg xmlns:q=\"urn:q\">" + std::string(drawing) + "</svg>", id);
}

TEST(FindBoundsRectTest, ReadsThePlainNumbersOfTheFirstElementWithTheId) {
  const Result<BoundsRect> found = find(
      R"(<metadata><q:x id="c"/></metadata><g><q:rect id="b" x=" 10 " y="+2e1" width="300.5" height=".5"/></g>)"
      R"(<rect id="b" width="1" height="1"/>)");
  ASSERT_TRUE(found.ok()) << found.error().message;
  // Only the first element with id b counts, here the namespaced q:rect inside a group. Its
  // numbers may carry white space, a sign or an exponent.
  EXPECT_EQ(found.value(), (BoundsRect{10, 20, 300.5f, 0.5f}));

  const Result<BoundsRect> defaults = find(R"(<rect id="b" y="-5" width="3" height="4"/>)");
  ASSERT_TRUE(defaults.ok()) << defaults.error().message;
  // x is absent and defaults to 0, while y keeps its negative value.
  EXPECT_EQ(defaults.value(), (BoundsRect{0, -5, 3, 4}));
}

TEST(FindBoundsRectTest, ReportsTheFirstProblemInOrder) {
  struct Case {
    std::string_view drawing;
    std::string_view message;
  };
  // Each case breaks one rule, in the order they are checked. q:id is not an id. The element must
  // be a rect. Neither it nor an ancestor may have a transform, even an empty one, and that is
  // checked before the bad x. Then x, y, width and height must be plain numbers, and a missing
  // height is not defaulted. Finally, width and height must both be above zero.
  const Case cases[] = {
      {R"(<rect q:id="b" width="1" height="1"/>)", R"(bounds "b": there is no element with this id)"},
      {R"(<g id="b"/><rect id="b" width="1" height="1"/>)", R"(bounds "b" must be a <rect>)"},
      {R"x(<g transform="matrix(1 0 0 1 0 0)"><g><rect id="b" width="1" height="1"/></g></g>)x",
       R"(bounds "b" must not be transformed)"},
      {R"(<rect id="b" transform="" x="bad" width="1" height="1"/>)", R"(bounds "b" must not be transformed)"},
      {R"(<rect id="b" x="1px" y="bad" width="1" height="1"/>)", R"(bounds "b" needs x as a plain number)"},
      {R"(<rect id="b" y="inf" width="1" height="1"/>)", R"(bounds "b" needs y as a plain number)"},
      {R"(<rect id="b" width="30px" height="1"/>)", R"(bounds "b" needs width as a plain number)"},
      {R"(<rect id="b" width="1"/>)", R"(bounds "b" needs height as a plain number)"},
      {R"(<rect id="b" width="0" height="1"/>)", R"(bounds "b" must have a width and a height)"},
      {R"(<rect id="b" width="1" height="-3"/>)", R"(bounds "b" must have a width and a height)"},
  };
  for (const Case& c : cases) {
    const Result<BoundsRect> found = find(c.drawing);
    ASSERT_FALSE(found.ok()) << c.drawing;
    EXPECT_EQ(found.error().message, c.message) << c.drawing;
  }
}

TEST(FindBoundsRectTest, NamesTheIdInItsDebugForm) {
  const Result<BoundsRect> found = find("<g/>", "a\"b\\c\n");
  ASSERT_FALSE(found.ok());
  EXPECT_EQ(found.error().message, R"(bounds "a\"b\\c\n": there is no element with this id)");
}

TEST(PlainNumberTest, ReadsOnlyPlainDecimalNumbers) {
  // Non-breaking and em spaces around a number count as white space.
  for (std::string_view text : {"0", "-0.5", "+3", " 1e2\t", ".5", "5.", "1E-3", "\u00A07\u2003"}) {
    EXPECT_TRUE(read_plain_float(text).has_value()) << text;
  }
  // Infinity, NaN, hex, a unit or percent, a bare exponent marker, a decimal comma and a value
  // beyond float range such as 1e50 are refused.
  for (std::string_view text : {"", " ", "+", "-", "+-1", "--1", "inf", "-nan", "0x10", "1e", "50%",
                                "1 2", "1e50", "1,5"}) {
    EXPECT_FALSE(read_plain_float(text).has_value()) << text;
  }
  EXPECT_EQ(read_plain_float(" -12.25 "), -12.25f);
}

}  // namespace
}  // namespace quarn::svg
