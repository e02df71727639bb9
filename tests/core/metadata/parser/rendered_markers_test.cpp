// The marker pass over faces laid out by the SVG renderer itself.

#include "assets/builtin_face.h"
#include "core/metadata/parser/parse_metadata.h"
#include "face_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace quarn {
namespace {

using testing::default_settings;
using testing::error_text;

// Unlike the fixture's face, this one sets the svg element's own attributes, so the tests can
// choose width, height and viewBox.
std::string face(std::string_view svg_attributes, std::string_view root_attributes, std::string_view metadata,
                 std::string_view drawing) {
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" {}><metadata><vantrel {}>{}</vantrel></metadata>{}</svg>",
      svg_attributes, root_attributes, metadata, drawing);
}

// The half-pixel tolerance absorbs rounding in layout. ASSERT stops before an empty point is
// dereferenced.
void expect_near(const std::optional<DrawingPoint>& point, DrawingPoint expected) {
  ASSERT_TRUE(point.has_value());
  EXPECT_NEAR(point->x, expected.x, 0.5f);
  EXPECT_NEAR(point->y, expected.y, 0.5f);
}

// Circle m at (50, 20) scales to (100, 40), and the 100-pixel top margin, (400 - 200) / 2, gives
// (100, 140).
TEST(RenderedMarkers, PlacesMarkersInDrawingPixels) {
  const std::string text = face(R"(width="400" height="400" viewBox="0 0 200 100")", "",
                                R"(<sprite id="s" value="1" glyphs="d" at="m"/><rotate id="hand" value="1" pivot="p"/>)",
                                R"(<circle id="m" cx="50" cy="20" r="5" fill="red"/>)"
                                R"(<g id="hand"><rect id="p" x="10" y="10" width="20" height="10" fill="blue"/></g>)");
  const Result<ClockMetadata> metadata = parse_metadata(text, default_settings());
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  // Scale 2, the viewBox's 100 units of height centred in 400 pixels.
  expect_near(metadata->elements[0].transform.sprite()->glyphs->position, {100, 140});
  ASSERT_NE(metadata->elements[1].transform.rotate(), nullptr);
  // The pivot is the centre of rect p, (20, 15) in viewBox units, which becomes (40, 30) and then
  // (40, 130) after the margin.
  expect_near(metadata->elements[1].transform.rotate()->center, {40, 130});
}

TEST(RenderedMarkers, WithBoundsPositionsCountFromTheBoundsCorner) {
  const std::string text = face(R"(width="400" height="200" viewBox="0 0 200 100")", R"(bounds='"b"')",
                                R"(<sprite id="s" value="1" glyphs="d" at="m"/>)",
                                R"(<rect id="b" x="20" y="30" width="50" height="40" fill="none"/>)"
                                R"(<circle id="m" cx="45" cy="50" r="2" fill="red"/>)");
  const Result<ClockMetadata> metadata = parse_metadata(text, default_settings());
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  // Expected (25, 20) is the circle's (45, 50) minus the bounds corner (20, 30), counted in
  // viewBox units, so the svg's scale of 2 does not enter.
  expect_near(metadata->elements[0].transform.sprite()->glyphs->position, {25, 20});
}

TEST(RenderedMarkers, AFaceOfPlainSpritesIsNeverLaidOut) {
  // The renderer refuses a drawing without a size, which the marker pass would report.
  const std::string drawing = R"(<g id="d_0"><rect width="1" height="1"/></g>)";
  // A sprite with at names a marker, so the face has to be laid out, and this drawing without a
  // size fails that pass.
  const std::string at_marker = face("", "", R"(<sprite id="s" value="1" glyphs="d" at="d_0"/>)", drawing);
  const Result<ClockMetadata> refused = parse_metadata(at_marker, default_settings());
  EXPECT_TRUE(error_text(refused).starts_with("Failed to parse SVG for markers: ")) << error_text(refused);

  // The same drawing without at needs no marker pass and parses.
  const std::string plain = face("", "", R"(<sprite id="s" value="1" glyphs="d"/>)", drawing);
  const Result<ClockMetadata> metadata = parse_metadata(plain, default_settings());
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  EXPECT_EQ(metadata->elements.size(), 1u);
}

// The built-in face must have bounds, and every sprite that has glyphs must come out with a placed
// position.
TEST(RenderedMarkers, TheBuiltInFaceParsesWithEveryMarkerPlaced) {
  const Result<ClockMetadata> metadata = parse_metadata(builtin_face_text(), default_settings());
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  ASSERT_FALSE(metadata->elements.empty());
  ASSERT_TRUE(metadata->bounds.has_value());
  for (const ClockElement& element : metadata->elements) {
    if (const ElementTransform::Sprite* sprite = element.transform.sprite(); sprite && sprite->glyphs) {
      EXPECT_TRUE(sprite->glyphs->position.has_value()) << element.id;
    }
  }
}

}  // namespace
}  // namespace quarn
