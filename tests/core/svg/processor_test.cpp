/*
 * Tests the SVG processor helpers on parsed xml::Document nodes, walked in document order.
 * is_drawable_shape picks shapes that are drawn. matches_element_id and find_element_range find
 * elements by exact id, or by a prefix followed by an underscore and digits. cut_ranges removes
 * byte ranges from a text.
 */
#include "core/svg/processor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/svg/xml/parse.h"
#include "tests/core/svg/xml/byte_range_printer.h"

namespace quarn::svg {
namespace {

xml::Document parsed(std::string_view text) {
  Result<xml::Document> document = xml::parse(text);
  EXPECT_TRUE(document.ok()) << document.error().message;
  return std::move(document).value();
}

// The ids of the elements that is_drawable_shape accepts, in document order.
std::vector<std::string_view> drawable_ids(std::string_view text) {
  const xml::Document document = parsed(text);
  std::vector<std::string_view> ids;
  for (xml::Node node : document.nodes()) {
    // An element without an id is listed as "?", so an unexpected match still shows.
    if (is_drawable_shape(node)) ids.push_back(node.attribute_value("id").value_or("?"));
  }
  return ids;
}

TEST(IsDrawableShapeTest, TakesShapesOutsideDefinitionsAndOtherShapes) {
  constexpr std::string_view drawing =
      "<svg xmlns:s='http://www.w3.org/2000/svg'>"
      "<defs><path id='def'/></defs><clipPath><rect id='clip'/></clipPath>"
      "<marker><circle id='marker'/></marker><symbol><circle id='symbol'/></symbol>"
      "<use id='use'/><a><g><rect id='in-a'/></g></a>"
      "<g><text id='text'><tspan id='tspan'/><a><use id='in-text'/></a></text></g>"
      "<s:path id='prefixed'/><Rect id='case'/><g id='group'/> text "
      "<metadata><rect id='meta'/></metadata><linearGradient><path id='gradient'/></linearGradient>"
      "</svg>";
  // Shapes inside defs, clipPath, marker, symbol, metadata or a gradient are left out. So are
  // tspan, elements nested in text, a group, and a name in another case. The prefixed s:path in
  // the SVG namespace counts.
  EXPECT_EQ(drawable_ids(drawing),
            (std::vector<std::string_view>{"use", "in-a", "text", "prefixed"}));
}

TEST(MatchesElementIdTest, MatchesExactIdsAndFramesOfPrefixes) {
  const xml::Document document = parsed(
      "<svg xmlns:q='urn:q'><g id='hand'/><g id='digit_0'/><g id='digit_12'/><g id='digit_07'/>"
      "<g id='digit'/><g id='digit_'/><g id='digit_1a'/><g id='digit-1'/><g id='digits_1'/>"
      "<g id='digit_+1'/><g id='digit_ 1'/><g q:id='hand'/><g/>text</svg>");
  const std::vector<std::string> ids = {"other", "hand"};
  const std::vector<std::string> prefixes = {"digit"};
  std::vector<std::string_view> matched;
  for (xml::Node node : document.nodes()) {
    if (matches_element_id(node, ids, prefixes)) matched.push_back(*node.attribute_value("id"));
  }
  // A prefix matches only an id made of the prefix, an underscore and one or more digits. Leading
  // zeros are allowed, but a sign, space, letter or hyphen is not, and q:id is not an id.
  EXPECT_EQ(matched, (std::vector<std::string_view>{"hand", "digit_0", "digit_12", "digit_07"}));
  // Empty id and prefix lists match nothing.
  EXPECT_FALSE(matches_element_id(document.node(2), {}, {}));
}

TEST(FindElementRangeTest, FindsTheFirstMatchOutsideTheMetadata) {
  constexpr std::string_view text =
      "<svg xmlns:v='urn:v'><metadata><v:sprite id='hand'/><v:x><g id='hand'/></v:x></metadata>"
      "<v:metadata><g id='sec_1'/></v:metadata>"
      "<g id='hand'><path/></g><g id='sec_2'/><g id='hand'/></svg>";
  const xml::Document document = parsed(text);
  const std::size_t hand = text.find("<g id='hand'><path/>");
  // Elements inside metadata are skipped whatever its namespace prefix. The range runs from the
  // start tag through the end tag of the first match outside it.
  EXPECT_EQ(find_element_range(document, IdPattern::exact("hand")),
            (ByteRange{hand, hand + std::string_view("<g id='hand'><path/></g>").size()}));
  const std::size_t frame = text.find("<g id='sec_2'/>");
  EXPECT_EQ(find_element_range(document, IdPattern::prefix("sec")),
            (ByteRange{frame, frame + std::string_view("<g id='sec_2'/>").size()}));
  // An exact pattern does not match framed ids, and a prefix pattern does not match the bare id.
  EXPECT_FALSE(find_element_range(document, IdPattern::exact("sec")).has_value());
  EXPECT_FALSE(find_element_range(document, IdPattern::prefix("hand")).has_value());
}

TEST(CutRangesTest, RemovesRangesAndSkipsThoseInsideRemovedText) {
  struct Case {
    std::vector<ByteRange> ranges;
    std::string_view expected;
  };
  // A range that starts inside text already removed is skipped whole rather than merged. A range
  // running past the end is clamped to it, and an empty range removes nothing.
  const Case cases[] = {
      {{}, "0123456789"},
      {{{2, 5}, {8, 10}}, "01567"},
      {{{1, 6}, {2, 4}}, "06789"},          // a child inside its removed parent
      {{{1, 4}, {3, 6}}, "0456789"},        // starts inside: skipped, not merged
      {{{0, 0}, {9, 10}}, "012345678"},
      {{{0, 10}}, ""},
      {{{8, 20}, {30, 40}}, "01234567"},    // past the end: clamped, then skipped
  };
  for (const Case& c : cases) EXPECT_EQ(cut_ranges("0123456789", c.ranges), c.expected);
}

}  // namespace
}  // namespace quarn::svg
