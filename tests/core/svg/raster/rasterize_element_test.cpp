/*
 * Tests the element rasterizers on a parsed Drawing. rasterize_element_in_place draws one group
 * where it stands in the whole drawing, fitted into a pixel box. rasterize_element_trimmed draws a
 * group at a scale into a pixmap over its box, with that box's origin and the rectangle of pixels
 * whose alpha is 16 or more. Both report an unknown id, a non-group and a group with nothing
 * visible with the same messages.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <fmt/format.h>

#include "core/svg/raster/rasterize.h"
#include "tests/core/svg/raster/raster_test_support.h"

namespace quarn::raster {
namespace {

using testing::parsed;
using testing::pixel_text;
using testing::svg;

// Builds a root with the given attributes, so the same body can be tried with and without a
// viewBox.
std::string with_root(std::string_view root, std::string_view body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + std::string(root) + ">" + std::string(body) + "</svg>";
}

TEST(RasterizeElementInPlaceTest, DrawsTheGroupWhereItStandsInTheWholeDrawing) {
  constexpr std::string_view other = "<rect width='10' height='10' fill='blue'/>";
  constexpr std::string_view group =
      "<g transform='translate(30 10)'><g id='hand' transform='translate(5 5) rotate(10)'>"
      "<rect width='20' height='10' fill='red'/><circle cx='30' cy='5' r='4' fill='green'/></g></g>";
  // The second root scales a 100 x 50 viewBox to 200 x 100. Both fit 150 x 150 as 150 x 75.
  for (const std::string_view root : {"width='100' height='50'", "width='200' height='100' viewBox='0 0 100 50'"}) {
    const Drawing drawing = parsed(with_root(root, std::string(other) + std::string(group)));
    Result<Pixmap> alone = rasterize_element_in_place(drawing, "hand", 150, 150);
    ASSERT_TRUE(alone.ok()) << alone.error().message;
    Result<Pixmap> whole = rasterize_fit(with_root(root, group), 150, 150);
    ASSERT_TRUE(whole.ok()) << whole.error().message;
    EXPECT_EQ(alone->width(), 150u);
    EXPECT_EQ(alone->height(), 75u);
    // The group alone must match, pixel for pixel, a whole drawing holding only that group, so
    // ancestor transforms are applied.
    EXPECT_TRUE(alone.value() == whole.value()) << root;
    EXPECT_EQ(pixel_text(*alone, 2, 2), "0,0,0,0") << root;  // the blue square stays out
  }
}

TEST(RasterizeElementTest, ReportsIdsThatNameNoDrawnGroup) {
  const Drawing drawing = parsed(svg(
      "<defs><g id='template'><rect width='5' height='5'/></g></defs>"
      "<path id='line' d='M0 0 L10 10' stroke='black'/><g id='empty'/>"
      "<g id='hidden' display='none'><rect width='5' height='5'/></g>"
      "<g id='clear'><rect width='5' height='5' fill='none'/></g>"));
  struct Case {
    std::string_view id;
    std::string_view expected;
  };
  // A group in defs counts as missing, and a path is not a group. An empty or display='none' group
  // has no visible area, and both functions give the same messages.
  for (const Case& c : std::to_array<Case>({
           {"missing", "Element 'missing' not found in SVG"},
           {"template", "Element 'template' not found in SVG"},
           {"line", "Element 'line' must be a group <g>"},
           {"empty", "Element 'empty' has no visible area"},
           {"hidden", "Element 'hidden' has no visible area"},
       })) {
    Result<Pixmap> in_place = rasterize_element_in_place(drawing, c.id, 100, 100);
    ASSERT_FALSE(in_place.ok()) << c.id;
    EXPECT_EQ(in_place.error().message, c.expected);
    Result<TrimmedRaster> trimmed = rasterize_element_trimmed(drawing, c.id, 2);
    ASSERT_FALSE(trimmed.ok()) << c.id;
    EXPECT_EQ(trimmed.error().message, c.expected);
  }
  // Unpainted shapes give the group a box but no pixels.
  Result<TrimmedRaster> clear = rasterize_element_trimmed(drawing, "clear", 2);
  ASSERT_FALSE(clear.ok());
  EXPECT_EQ(clear.error().message, "Element 'clear' has no visible area");
}

TEST(RasterizeElementTest, FailsWhenThePixmapCannotBeMade) {
  const Drawing drawing = parsed(svg("<g id='g'><rect width='5' height='5'/></g><g id='empty'/>"));
  for (const auto& [width, height] : std::to_array<std::pair<std::uint32_t, std::uint32_t>>(
           {{0, 100}, {100, 0}, {40000, 40000}})) {
    // Zero sides and a size too large for a pixmap fail with the pixmap message.
    Result<Pixmap> pixmap = rasterize_element_in_place(drawing, "g", width, height);
    ASSERT_FALSE(pixmap.ok());
    EXPECT_EQ(pixmap.error().message, "Failed to create pixmap");
  }
  // The pixmap is made before the group is measured.
  Result<Pixmap> empty = rasterize_element_in_place(drawing, "empty", 0, 0);
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().message, "Failed to create pixmap");
  // A zero, negative, huge or NaN scale is reported as no visible area rather than as a pixmap
  // failure.
  for (const float scale : {0.0f, -1.0f, 1e9f, std::numeric_limits<float>::quiet_NaN()}) {
    Result<TrimmedRaster> trimmed = rasterize_element_trimmed(drawing, "g", scale);
    ASSERT_FALSE(trimmed.ok()) << scale;
    EXPECT_EQ(trimmed.error().message, "Element 'g' has no visible area");
  }
}

TEST(RasterizeElementTrimmedTest, GivesTheBoxAndTheRectangleOfVisiblePixels) {
  // A faint square (alpha 10 of 255) with an opaque one inside it, one unit in.
  const Drawing drawing = parsed(svg(
      "<g transform='translate(5 7)'><g id='plate'>"
      "<rect width='10' height='10' fill='black' fill-opacity='0.04'/>"
      "<rect x='1' y='1' width='8' height='8' fill='red'/></g></g>"));
  // At scale 2 the 10 x 10 group becomes 20 x 20 pixels, and the origin (5, 7) comes from the
  // outer translate.
  Result<TrimmedRaster> raster = rasterize_element_trimmed(drawing, "plate", 2);
  ASSERT_TRUE(raster.ok()) << raster.error().message;
  EXPECT_EQ(raster->pixmap.width(), 20u);
  EXPECT_EQ(raster->pixmap.height(), 20u);
  EXPECT_EQ(raster->origin, (DrawingPoint{5, 7}));
  // The faint square's alpha 10 is below 16, so only the red square counts. It sits one unit in on
  // each side, giving 6..14 by 8..16 in drawing units.
  EXPECT_EQ(raster->visible_rect, (DrawingRect{6, 8, 14, 16}));
  EXPECT_EQ(pixel_text(raster->pixmap, 0, 0), "0,0,0,10");
  EXPECT_EQ(pixel_text(raster->pixmap, 2, 2), "255,0,0,255");
  EXPECT_EQ(pixel_text(raster->pixmap, 17, 17), "255,0,0,255");
  EXPECT_EQ(pixel_text(raster->pixmap, 18, 17), "0,0,0,10");
}

TEST(RasterizeElementTrimmedTest, CountsAPixelAsVisibleFromAlpha16) {
  // Alpha 15 and 16 of 255, drawn as opacities 15/255 and 16/255.
  const Drawing drawing = parsed(svg(
      "<g id='faint'><rect width='10' height='10' fill-opacity='0.0588235'/></g>"
      "<g id='dot'><rect width='10' height='10' fill-opacity='0.0588235'/>"
      "<rect x='12' y='3' width='0.5' height='0.5' fill-opacity='0.0627451'/></g>"));
  // Alpha 15 everywhere leaves no visible pixel.
  Result<TrimmedRaster> faint = rasterize_element_trimmed(drawing, "faint", 2);
  ASSERT_FALSE(faint.ok());
  EXPECT_EQ(faint.error().message, "Element 'faint' has no visible area");

  Result<TrimmedRaster> dot = rasterize_element_trimmed(drawing, "dot", 2);
  ASSERT_TRUE(dot.ok()) << dot.error().message;
  // The box spans 0..12.5 by 0..10, so at scale 2 the pixmap is 25 x 20. The half-unit dot covers
  // column 24, row 6.
  EXPECT_EQ(dot->pixmap.width(), 25u);
  EXPECT_EQ(dot->pixmap.height(), 20u);
  EXPECT_EQ(dot->pixmap.pixel(24, 6)[3], 16);
  // Only the dot reaches alpha 16, so the visible rectangle is the dot's own box.
  EXPECT_EQ(dot->visible_rect, (DrawingRect{12, 3, 12.5f, 3.5f}));
}

TEST(RasterizeElementTrimmedTest, DrawsGroupsOffThePageWithTheirOpacity) {
  // Frame sets lie below the page; their marks are half transparent.
  const Drawing drawing = parsed(svg(
      "<g id='frame' transform='translate(300 1200)'><rect x='-5' y='-2' width='4' height='4' opacity='0.6'/>"
      "<rect x='5' y='-2' width='4' height='4' fill='red'/></g>"));
  Result<TrimmedRaster> frame = rasterize_element_trimmed(drawing, "frame", 2);
  ASSERT_TRUE(frame.ok()) << frame.error().message;
  // The box starts at (-5, -2) within the group, so the origin is (295, 1198), far outside the 100
  // x 100 page.
  EXPECT_EQ(frame->origin, (DrawingPoint{295, 1198}));
  // Opacity 0.6 gives black at alpha 153, which is 0.6 x 255.
  EXPECT_EQ(pixel_text(frame->pixmap, 1, 1), "0,0,0,153");
  // The red rect's x range 5..9 lands on pixels 20..28 from the box's left at scale 2.
  EXPECT_EQ(pixel_text(frame->pixmap, 27, 7), "255,0,0,255");
  EXPECT_EQ(frame->visible_rect, (DrawingRect{295, 1198, 309, 1202}));
}

TEST(RasterizeElementTrimmedTest, DrawsAGroupOffThePageAsOnIt) {
  // The same frame on the page and far below it, with a shadow filter, a mask and
  // styles from a sheet and from its ancestors.
  constexpr std::string_view frame =
      "<g fill='navy'><g id='{}' transform='translate({} {})'>"
      "<rect width='30' height='20' filter='url(#shadow)'/><circle cx='15' cy='10' r='8' class='dot' "
      "mask='url(#half)'/><rect y='22' width='30' height='3' opacity='0.5'/></g></g>";
  const std::string defs =
      "<style>.dot { fill: url(#warm) }</style><defs><filter id='shadow'><feGaussianBlur stdDeviation='1'/>"
      "</filter><linearGradient id='warm'><stop offset='0' stop-color='red'/><stop offset='1' "
      "stop-color='yellow'/></linearGradient><mask id='half'><rect width='100%' height='100%' fill='white' "
      "fill-opacity='0.5'/></mask></defs>";
  const Drawing drawing = parsed(svg(defs + fmt::format(frame, "on", 40, 30) + fmt::format(frame, "off", 2040, 3030)));
  Result<TrimmedRaster> on = rasterize_element_trimmed(drawing, "on", 2);
  ASSERT_TRUE(on.ok()) << on.error().message;
  Result<TrimmedRaster> off = rasterize_element_trimmed(drawing, "off", 2);
  ASSERT_TRUE(off.ok()) << off.error().message;
  // Equal pixels show that the filter, the mask, the sheet's gradient and the inherited fill
  // render the same in both places.
  EXPECT_TRUE(on->pixmap == off->pixmap);
  EXPECT_EQ(off->origin.x - on->origin.x, 2000);
  EXPECT_EQ(off->origin.y - on->origin.y, 3000);
  EXPECT_EQ(off->visible_rect.right - on->visible_rect.right, 2000);
  // Navy is 0,0,128, so the bar at opacity 0.5 reads premultiplied 0,0,64 at alpha 128.
  EXPECT_EQ(pixel_text(on->pixmap, 4, 49), "0,0,64,128");  // the half-transparent bar
}

TEST(RasterizeElementTrimmedTest, DrawsGroupsLargerThanThePageWhole) {
  // The rect spans -10..60 by 5..55, well beyond the 20 x 20 page.
  const Drawing drawing = parsed(svg("<g id='disc'><rect x='-10' y='5' width='70' height='50' opacity='0.5'/></g>", 20, 20));
  for (const float scale : {1.0f, 1.5f, 0.37f}) {
    Result<TrimmedRaster> disc = rasterize_element_trimmed(drawing, "disc", scale);
    ASSERT_TRUE(disc.ok()) << disc.error().message;
    const Pixmap& pixmap = disc->pixmap;
    int uneven = 0;
    // Every pixel but the last row and column, which the box's edge may cut.
    for (std::uint32_t y = 0; y + 1 < pixmap.height(); ++y) {
      for (std::uint32_t x = 0; x + 1 < pixmap.width(); ++x) uneven += pixmap.pixel(x, y)[3] != 128;
    }
    // Every inner pixel has alpha 128 at each scale, so the page does not clip the group.
    EXPECT_EQ(uneven, 0) << scale;
    EXPECT_EQ(disc->visible_rect.left, -10) << scale;
    EXPECT_EQ(disc->visible_rect.top, 5) << scale;
  }
}

TEST(RasterizeElementTest, DrawsTheGroupThatSharesItsIdWithADefinition) {
  // The frame draws the outline of the same id through a reference, as frame sets do.
  const Drawing drawing = parsed(svg(
      "<defs><rect id='digit_0' width='10' height='10' fill='red'/></defs>"
      "<g id='digit_0' transform='translate(60 20)'><use xlink:href='#digit_0'/></g>"));
  // The id picks the group, not the earlier rect in defs, and the use inside the group draws that
  // rect.
  Result<TrimmedRaster> frame = rasterize_element_trimmed(drawing, "digit_0", 1);
  ASSERT_TRUE(frame.ok()) << frame.error().message;
  EXPECT_EQ(frame->origin, (DrawingPoint{60, 20}));
  EXPECT_EQ(frame->pixmap.width(), 10u);
  EXPECT_EQ(pixel_text(frame->pixmap, 5, 5), "255,0,0,255");

  Result<Pixmap> in_place = rasterize_element_in_place(drawing, "digit_0", 100, 100);
  ASSERT_TRUE(in_place.ok()) << in_place.error().message;
  // In place, the red square appears at 60..70 by 20..30. The defs rect at the page's corner stays
  // undrawn.
  EXPECT_EQ(pixel_text(*in_place, 65, 25), "255,0,0,255");
  EXPECT_EQ(pixel_text(*in_place, 5, 5), "0,0,0,0");
}

TEST(RasterizeElementTest, DrawsTheGroupThatAMetadataElementBeforeItNames) {
  // The group also keeps the style its id selects.
  const Drawing drawing = parsed(svg(
      "<style>#hand rect { fill: lime }</style>"
      "<metadata><face><rotate id='hand' center='50 50'/></face></metadata>"
      "<g id='hand'><rect x='40' y='10' width='20' height='40' fill='red'/></g>"));
  Result<TrimmedRaster> hand = rasterize_element_trimmed(drawing, "hand", 1);
  ASSERT_TRUE(hand.ok()) << hand.error().message;
  EXPECT_EQ(hand->origin, (DrawingPoint{40, 10}));
  // The group is drawn although a metadata element takes id hand first, and the sheet's #hand rule
  // still turns its rect lime.
  EXPECT_EQ(pixel_text(hand->pixmap, 10, 20), "0,255,0,255");
}

}  // namespace
}  // namespace quarn::raster
