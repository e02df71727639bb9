/*
 * Tests that parsed elements are ordered by where their anchor first appears in the drawing text.
 * Also tests element_sort_key, the byte offset used for that order.
 */
#include "core/metadata/parser/element_order.h"

#include "core/metadata/parser/parse_metadata.h"
#include "core/svg/xml/parse.h"
#include "face_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace quarn::parser_detail {
namespace {

using testing::default_settings;
using testing::error_text;
using testing::face;

// The ids of the parsed elements in their stored order.
std::vector<std::string> ids_in_order(const Result<ClockMetadata>& metadata) {
  std::vector<std::string> ids;
  for (const ClockElement& element : metadata->elements) ids.push_back(element.id);
  return ids;
}

Result<ClockMetadata> parse_with_markers(std::string_view metadata, std::string_view drawing) {
  testing::FakeLayout layout;
  // m1, m2 and m3 all get the same small box, so only their place in the drawing matters.
  for (const char* marker : {"m1", "m2", "m3"}) layout.boxes[marker] = MarkerBox{0, 0, 2, 2};
  return parse_metadata(face(metadata, drawing), default_settings(), layout.loader());
}

TEST(ElementOrder, FollowsThePlaceOfEachAnchorInTheDrawing) {
  // A sprite placed at a marker is anchored at that marker, a sprite drawn in place at its first
  // frame (digit_7), and a rotation at the group with its id. The drawing order m1, digit_7, hand,
  // m3 gives the expected list.
  const std::string tags = R"(
<sprite id="third" value="1" glyphs="d" at="m3"/>
<rotate id="hand" value="1"/>
<sprite id="digits" value="1" glyphs="digit"/>
<sprite id="first" value="1" glyphs="d" at="m1"/>
)";
  const std::string drawing = R"(
<circle id="m1" r="1"/>
<g id="digit_7"/><g id="digit_0"/>
<g id="hand"/>
<circle id="m3" r="1"/>
)";
  const Result<ClockMetadata> metadata = parse_with_markers(tags, drawing);
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  EXPECT_EQ(ids_in_order(metadata), (std::vector<std::string>{"first", "digits", "hand", "third"}));
}

TEST(ElementOrder, TiesKeepTheOrderReadAndElementsWithoutAnchorGoLast) {
  // b and a share m2 and keep the order they were read. lost has no group, no frame starts with
  // none, and meta_only appears only inside metadata, so these three go last in read order.
  const std::string tags = R"(
<rotate id="lost" value="1"/>
<sprite id="b" value="1" glyphs="d" at="m2"/>
<sprite id="nothing" value="1" glyphs="none"/>
<sprite id="a" value="1" glyphs="d" at="m2"/>
<rotate id="meta_only" value="1"/>
<sprite id="c" value="1" glyphs="d" at="m1"/>
)";
  // The rotation's id exists only inside the metadata, which does not count.
  const std::string drawing = R"(<metadata><g id="meta_only"/></metadata><circle id="m1" r="1"/><circle id="m2" r="1"/>)";
  const Result<ClockMetadata> metadata = parse_with_markers(tags, drawing);
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  EXPECT_EQ(ids_in_order(metadata), (std::vector<std::string>{"c", "b", "a", "lost", "nothing", "meta_only"}));
}

TEST(ElementSortKey, IsTheByteOffsetOfTheAnchorOrTheLargestValue) {
  // The rotation's key is the offset of its own group, and the frames prefix n finds n_12. Frames
  // named wheel do not match the group called just wheel, so that key is the largest size_t.
  const std::string text = R"(<svg><vantrel/><g id="wheel"/><g id="n_12"/></svg>)";
  const Result<xml::Document> document = xml::parse(text);
  ASSERT_TRUE(document.ok());
  const Result<ValueExpression> one = ValueExpression::compile("1", Settings());
  ASSERT_TRUE(one.ok());
  const ClockElement wheel{"wheel", ElementTransform{ElementTransform::Rotate{*one, std::nullopt, std::nullopt}}};
  const ClockElement digits{"x", ElementTransform{ElementTransform::Sprite{*one, "n", std::nullopt}}};
  const ClockElement missing{"y", ElementTransform{ElementTransform::Sprite{*one, "wheel", std::nullopt}}};
  EXPECT_EQ(element_sort_key(wheel, *document), text.find("<g id=\"wheel\""));
  EXPECT_EQ(element_sort_key(digits, *document), text.find("<g id=\"n_12\""));
  EXPECT_EQ(element_sort_key(missing, *document), std::numeric_limits<std::size_t>::max());
}

}  // namespace
}  // namespace quarn::parser_detail
