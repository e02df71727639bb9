/*
 * Checks how a face's SVG is cut into layer texts around its clock elements. split_layers makes
 * the text below the first element, between each pair, and above the last into separate documents,
 * with the elements, their frames and pivots, and hidden groups taken out. A window with nothing
 * in it comes back empty, except the bottom layer, which is always kept. Text that is not XML
 * stays whole as the background with one warning. Also covered are cut_layers with explicit id
 * patterns and fitted_clock_size, which fits the bottom layer into a box.
 */
#include "core/renderer/svg/layers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "base/log_capture.h"
#include "core/renderer/svg/log_target.h"

namespace quarn {
namespace {

// Formulas are never evaluated by the cut.
ValueExpression formula() { return ValueExpression("0", nullptr); }

// A rotate element whose optional pivot names the id of another part of the drawing.
ClockElement rotate(std::string id, std::optional<std::string> pivot = std::nullopt) {
  return {std::move(id), {ElementTransform::Rotate{formula(), std::nullopt, std::move(pivot)}}};
}

ClockElement sprite(std::string id, std::string frames) {
  return {std::move(id), {ElementTransform::Sprite{formula(), std::move(frames), std::nullopt}}};
}

// A sprite whose glyphs are placed at the marker element rather than at the frames.
ClockElement glyph_sprite(std::string id, std::string frames, std::string marker) {
  GlyphPlacement glyphs{frames, std::move(marker), std::nullopt, std::nullopt};
  return {std::move(id), {ElementTransform::Sprite{formula(), std::move(frames), std::move(glyphs)}}};
}

std::string svg(std::string_view body) { return "<svg xmlns='http://www.w3.org/2000/svg'>" + std::string(body) + "</svg>"; }

// Expected layers are whole documents, wrapped the same way as the input.
std::optional<std::string> layer(std::string_view body) { return svg(body); }

TEST(SplitLayersTest, GivesOneLayerWithoutElementsLessOnlyTheHiddenParts) {
  const std::string text = svg("<rect id='light'/><g id='plate'><circle/></g><path/>");
  const std::vector<std::string> hidden = {"light"};
  EXPECT_EQ(split_layers(text, {}, hidden), LayerTexts{layer("<g id='plate'><circle/></g><path/>")});
  // With nothing hidden and no elements, the text comes back unchanged as the single layer, not
  // re-serialised.
  EXPECT_EQ(split_layers(text, {}, {}), LayerTexts{text});
}

TEST(SplitLayersTest, CutsAtARotatingGroupInTheMiddle) {
  const std::string text = svg(
      "<metadata><face><rotate id='hand' pivot='hub'/></face></metadata>"
      "<rect id='back'/><g id='hand'><path id='arm'/></g><circle id='hub'/><circle id='front'/>");
  const std::vector<ClockElement> elements = {rotate("hand", "hub")};
  // The hand group, the hub circle named as its pivot, and the metadata entry carrying id 'hand'
  // are missing from both layers. The metadata containers are kept in each layer.
  EXPECT_EQ(split_layers(text, elements, {}),
            (LayerTexts{layer("<metadata><face></face></metadata><rect id='back'/>"),
                        layer("<metadata><face></face></metadata><circle id='front'/>")}));
}

TEST(SplitLayersTest, LeavesOutTheLayerBetweenAdjacentMarkers) {
  const std::string text = svg(
      "<rect id='back'/><circle id='tens_at'/><circle id='ones_at'/><rect id='front'/>"
      "<g id='digit_frames'><g id='digit_0'><path/></g><g id='digit_1'><path/></g></g>");
  const std::vector<ClockElement> elements = {glyph_sprite("tens", "digit", "tens_at"),
                                              glyph_sprite("ones", "digit", "ones_at")};
  // Each glyph sprite cuts at its marker, and the markers are removed. Nothing lies between
  // tens_at and ones_at, so the middle window is empty. The frame groups are emptied but their
  // container stays in every layer.
  EXPECT_EQ(split_layers(text, elements, {}),
            (LayerTexts{layer("<rect id='back'/><g id='digit_frames'></g>"), std::nullopt,
                        layer("<rect id='front'/><g id='digit_frames'></g>")}));
}

TEST(SplitLayersTest, TakesAHiddenGroupOutOfEveryLayerWithoutSplittingThere) {
  const std::string text =
      svg("<rect id='back'/><g id='seconds'><path/></g><rect id='middle'/><g id='hand'><path/></g><rect id='front'/>");
  const std::vector<ClockElement> elements = {rotate("seconds"), rotate("hand")};
  const std::vector<std::string> hidden = {"seconds"};
  // The hidden group is removed and gets no window, so two elements give only two layers.
  EXPECT_EQ(split_layers(text, elements, hidden),
            (LayerTexts{layer("<rect id='back'/><rect id='middle'/>"), layer("<rect id='front'/>")}));
}

TEST(SplitLayersTest, SplitsAFrameSetAtItsFirstFrameAndCutsEveryFrame) {
  const std::string text = svg(
      "<rect id='back'/><g id='flap_1'><path/></g><rect id='middle'/><g id='flap_0'><path/></g>"
      "<text id='label'>12<tspan id='unit'>h</tspan></text><g id='flap_2'><path/></g>");
  const std::vector<ClockElement> elements = {sprite("flap", "flap")};
  // The cut comes at flap_1, the first frame in document order, and all three frames are removed.
  // The text between them stays in the layer above.
  EXPECT_EQ(split_layers(text, elements, {}),
            (LayerTexts{layer("<rect id='back'/>"),
                        layer("<rect id='middle'/><text id='label'>12<tspan id='unit'>h</tspan></text>")}));
}

TEST(SplitLayersTest, GivesAnEmptyWindowToAnElementTheDrawingLacks) {
  // The bottom layer stays, though empty; the shapes go to the windows that follow.
  const std::string text = svg("<rect id='back'/><g id='hand'><path/></g><rect id='front'/>");
  const std::vector<ClockElement> elements = {rotate("missing"), rotate("hand"), rotate("gone")};
  // The missing first element cuts at the very start, leaving an empty bottom layer. hand cuts
  // after back. gone has no place, so its window is empty and front goes to the window that
  // follows.
  EXPECT_EQ(split_layers(text, elements, {}),
            (LayerTexts{layer(""), layer("<rect id='back'/>"), std::nullopt, layer("<rect id='front'/>")}));
}

TEST(SplitLayersTest, KeepsTheWholeTextAsBackgroundWhenItIsNoXml) {
  log::LogCapture capture;
  const std::string text = "<svg><g id='hand'></svg>";
  const std::vector<ClockElement> elements = {rotate("hand"), sprite("digit", "digit")};
  // One background entry plus one empty window per element, so two elements give three entries.
  EXPECT_EQ(split_layers(text, elements, {}), (LayerTexts{text, std::nullopt, std::nullopt}));
  const std::vector<log::Record> records = capture.records(svg_layers_log_target);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, log::Level::warn);
  EXPECT_TRUE(records[0].message.starts_with("Clock elements stay in the background: Failed to parse SVG: "))
      << records[0].message;
}

TEST(CutLayersTest, NeverRunsAWindowBackwards) {
  // The second element stands inside the first, the third before both.
  const std::string text = svg("<rect id='a'/><g id='outer'><g id='inner'/><path id='b'/></g><g id='early'/><rect id='c'/>");
  const std::vector<std::string> ids = {"outer", "inner", "early"};
  const std::vector<svg::IdPattern> patterns = {svg::IdPattern::exact("outer"), svg::IdPattern::exact("inner"),
                                                svg::IdPattern::exact("early")};
  Result<LayerTexts> layers = cut_layers(text, ids, {}, patterns);
  ASSERT_TRUE(layers.ok()) << layers.error().message;
  EXPECT_EQ(layers.value(), (LayerTexts{layer("<rect id='a'/>"), std::nullopt, std::nullopt, layer("<rect id='c'/>")}));
}

TEST(FittedClockSizeTest, FitsTheBottomLayerIntoTheBox) {
  const LayerTexts layers = {"<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'/>", std::nullopt};
  // A 200 x 100 drawing fitted into 300 x 300 is scaled by 1.5 to 300 x 150.
  Result<raster::PixelSize> size = fitted_clock_size(layers, 300, 300);
  ASSERT_TRUE(size.ok()) << size.error().message;
  EXPECT_EQ(size.value(), (raster::PixelSize{300, 150}));
  EXPECT_EQ(fitted_clock_size(layers, 50, 300).value(), (raster::PixelSize{50, 25}));
  // Into a 1-wide box the scale is 1 / 200, so the height of 0.5 falls to 0.
  EXPECT_EQ(fitted_clock_size(layers, 1, 300).value(), (raster::PixelSize{1, 0}));

  Result<raster::PixelSize> broken = fitted_clock_size(LayerTexts{"<svg"}, 300, 300);
  ASSERT_FALSE(broken.ok());
  EXPECT_TRUE(broken.error().message.starts_with("Failed to parse SVG: ")) << broken.error().message;
}

}  // namespace
}  // namespace quarn
