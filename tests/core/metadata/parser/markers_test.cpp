/*
 * Tests the marker pass of parse_metadata. It maps centres from the face's viewBox to drawing
 * pixels and puts glyphs and pivots at marker centres. It also covers reporting only the first
 * fault, laying the drawing out only when needed, cropping to bounds, and calling resolve_markers
 * directly.
 */
#include "core/metadata/parser/markers.h"

#include "core/metadata/parser/parse_metadata.h"
#include "core/svg/parse_svg_document.h"
#include "face_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace quarn::parser_detail {
namespace {

using testing::default_settings;
using testing::error_text;
using testing::FakeLayout;

// A 400 by 400 face whose view_box text goes into the svg tag as given; empty means no viewBox.
std::string face_with_view_box(std::string_view view_box, std::string_view metadata, std::string_view drawing = "") {
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"400\" {}>"
      "<metadata><vantrel>{}</vantrel></metadata>{}</svg>",
      view_box, metadata, drawing);
}

FakeLayout square_layout() {
  FakeLayout layout;
  layout.width = 400;
  layout.height = 400;
  // A box holds two corners, so m's centre is (20, 40) and p's is (100.5, 101.5).
  layout.boxes["m"] = MarkerBox{10, 20, 30, 60};
  layout.boxes["p"] = MarkerBox{100, 100, 101, 103};
  return layout;
}

const ElementTransform::Rotate& rotate_of(const ClockMetadata& metadata, std::size_t index) {
  return *metadata.elements.at(index).transform.rotate();
}

TEST(Markers, MapsACentreFromTheViewBoxToDrawingPixels) {
  // viewBox 0 0 200 100 on a 400 by 400 drawing scales x by 2 and y by 4, so the centre (100, 50)
  // lands at (200, 200). Spaces, commas or both may separate the numbers.
  for (const char* view_box : {"0 0 200 100", "0,0,200,100", "0, 0, 200, 100"}) {
    FakeLayout layout = square_layout();
    const std::string text = face_with_view_box(fmt::format("viewBox=\"{}\"", view_box),
                                                R"(<rotate id="r" value="1" center-x="100" center-y="50"/>)");
    const Result<ClockMetadata> metadata = parse_metadata(text, default_settings(), layout.loader());
    ASSERT_TRUE(metadata.ok()) << error_text(metadata);
    EXPECT_EQ(rotate_of(*metadata, 0).center, (DrawingPoint{200, 200})) << view_box;
    // The drawing is laid out once per parse.
    EXPECT_EQ(layout.loads, 1);
  }
}

TEST(Markers, WithoutAViewBoxTheFaceUnitsArePixels) {
  FakeLayout layout = square_layout();
  // Without a viewBox no scaling is done, and negative coordinates pass unchanged.
  const std::string text = face_with_view_box("", R"(<rotate id="r" value="1" center-x="7" center-y="-8"/>)");
  const Result<ClockMetadata> metadata = parse_metadata(text, default_settings(), layout.loader());
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  EXPECT_EQ(rotate_of(*metadata, 0).center, (DrawingPoint{7, -8}));
}

TEST(Markers, PlacesGlyphsAndPivotsAtTheCentreOfTheirMarkers) {
  FakeLayout layout = square_layout();
  const std::string text = face_with_view_box(
      "viewBox=\"0 0 200 100\"",
      R"(<sprite id="s" value="1" glyphs="d" at="m"/><rotate id="r" value="1" pivot="p"/>)");
  const Result<ClockMetadata> metadata = parse_metadata(text, default_settings(), layout.loader());
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  // Marker centres are already in drawing pixels and are not scaled by the viewBox.
  EXPECT_EQ(metadata->elements[0].transform.sprite()->glyphs->position, (DrawingPoint{20, 40}));
  EXPECT_EQ(rotate_of(*metadata, 1).center, (DrawingPoint{100.5f, 101.5f}));
  EXPECT_EQ(rotate_of(*metadata, 1).pivot, "p");
}

TEST(Markers, ReportsTheFirstFaultAlone) {
  struct Case {
    const char* view_box;
    const char* metadata;
    const char* error;
  };
  // Only the first fault comes back: the sprite's missing marker is reported before the rotation's
  // missing pivot. Giving both pivot and center-x/center-y is refused.
  const Case cases[] = {
      {"viewBox=\"0 0 200\"", R"(<rotate id="r" value="1" center-x="1" center-y="1"/>)",
       "viewBox must be four numbers, got '0 0 200'"},
      {"", R"(<sprite id="s" value="1" glyphs="d" at="nowhere"/><rotate id="r" value="1" pivot="gone"/>)",
       "Marker 'nowhere' of element 's' not found"},
      {"", R"(<rotate id="r" value="1" pivot="gone"/>)", "Pivot marker 'gone' of element 'r' not found"},
      {"", R"(<rotate id="r" value="1" pivot="p" center-x="1" center-y="2"/>)",
       "Element 'r' has both pivot and center-x/center-y, use one of them"},
  };
  for (const Case& c : cases) {
    FakeLayout layout = square_layout();
    const Result<ClockMetadata> metadata =
        parse_metadata(face_with_view_box(c.view_box, c.metadata), default_settings(), layout.loader());
    EXPECT_EQ(error_text(metadata), c.error);
  }
}

TEST(Markers, ALayoutThatFailsIsReportedAlone) {
  // The loader's own message comes back with a prefix, and no element faults follow it.
  const MarkerDrawingLoader refuse = [](std::string_view) -> Result<std::unique_ptr<MarkerDrawing>> {
    return fail("no root");
  };
  const std::string text = face_with_view_box("", R"(<sprite id="s" value="1" glyphs="d" at="m"/>)");
  EXPECT_EQ(error_text(parse_metadata(text, default_settings(), refuse)), "Failed to parse SVG for markers: no root");
}

TEST(Markers, PlainSpritesAndRotationsWithoutCentreNeverLayTheDrawingOut) {
  FakeLayout layout;
  // Nothing needs a position, so the loader is never called and the broken viewBox is never read.
  const std::string text = face_with_view_box(
      "viewBox=\"broken\"", R"(<sprite id="s" value="1" glyphs="d"/><rotate id="r" value="1"/>)");
  const Result<ClockMetadata> metadata = parse_metadata(text, default_settings(), layout.loader());
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  EXPECT_EQ(metadata->elements.size(), 2u);
  EXPECT_EQ(layout.loads, 0);
}

TEST(Markers, WithBoundsTheCroppedDrawingIsLaidOutAndTheBoundsAreTheViewBox) {
  std::string laid_out;
  FakeLayout layout;
  layout.width = 50;
  layout.height = 40;
  // Records the text handed to layout, then passes it to the fake loader.
  const MarkerDrawingLoader loader = [&](std::string_view text) {
    laid_out = text;
    return layout.loader()(text);
  };
  const std::string text = face_with_view_box(
      "viewBox=\"0 0 200 100\"", R"(<rotate id="r" value="1" center-x="25" center-y="35"/>)",
      R"(<rect id="b" x="20" y="30" width="50" height="40"/>)");
  // Swaps the 9 characters of <vantrel> for the same tag carrying the bounds attribute.
  const std::string with_bounds = std::string(text).replace(text.find("<vantrel>"), 9, "<vantrel bounds='\"b\"'>");
  const Result<ClockMetadata> metadata = parse_metadata(with_bounds, default_settings(), loader);
  ASSERT_TRUE(metadata.ok()) << error_text(metadata);
  EXPECT_EQ(metadata->bounds, (svg::BoundsRect{20, 30, 50, 40}));
  EXPECT_EQ(rotate_of(*metadata, 0).center, (DrawingPoint{5, 5}));
  EXPECT_NE(laid_out.find("viewBox=\"20 30 50 40\" width=\"50\" height=\"40\""), std::string::npos) << laid_out;
}

TEST(ResolveMarkers, ReadsTheViewBoxOfTheTextItLaysOut) {
  FakeLayout layout = square_layout();
  std::vector<ClockElement> elements;
  const Result<ValueExpression> one = ValueExpression::compile("1", Settings());
  ASSERT_TRUE(one.ok());
  // Called directly without bounds, resolve_markers takes the viewBox from the document it is
  // given: (100, 50) becomes (200, 200) as through parse_metadata. A viewBox of two numbers gets
  // the same refusal.
  elements.push_back({"r", ElementTransform{ElementTransform::Rotate{*one, DrawingPoint{100, 50}, std::nullopt}}});
  const std::string text = face_with_view_box("viewBox=\"0 0 200 100\"", "");
  const Result<xml::Document> document = svg::parse_svg_document(text);
  ASSERT_TRUE(document.ok()) << document.error().message;
  const Status resolved = resolve_markers(*document, std::nullopt, elements, layout.loader());
  ASSERT_TRUE(resolved.ok()) << resolved.error().message;
  EXPECT_EQ(elements[0].transform.rotate()->center, (DrawingPoint{200, 200}));

  const Result<xml::Document> bad_view_box = svg::parse_svg_document("<svg viewBox=\"1 2\"/>");
  ASSERT_TRUE(bad_view_box.ok()) << bad_view_box.error().message;
  const Status refused = resolve_markers(*bad_view_box, std::nullopt, elements, layout.loader());
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "viewBox must be four numbers, got '1 2'");
}

}  // namespace
}  // namespace quarn::parser_detail
