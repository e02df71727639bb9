/*
 * Checks rasterize_fit. It draws an SVG text into a pixmap scaled to fit a given width and height
 * while keeping the drawing's proportions, and it reports failures as error messages. The cases
 * cover the output size, the pixel format and orientation, how the root's width, height and
 * viewBox set the drawing's size, and the texts and sizes that fail.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/svg/raster/rasterize.h"
#include "tests/core/svg/raster/raster_test_support.h"

namespace quarn::raster {
namespace {

using testing::pixel_text;
using testing::svg;

TEST(RasterizeFitTest, GivesTheScaledDrawingsSize) {
  struct Case {
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t expected_width;
    std::uint32_t expected_height;
  };
  const std::string text = svg("<rect width='200' height='100' fill='red'/>", 200, 100);
  // Each case scales the 200 by 100 drawing by the smaller of the two ratios. A 300 by 300 box
  // gives min(1.5, 3) = 1.5, so 300 by 150. A 50 by 300 box gives min(0.25, 3) = 0.25, so 50 by
  // 25. A box of the drawing's own size keeps it unchanged.
  for (const Case& c : std::to_array<Case>({{300, 300, 300, 150}, {50, 300, 50, 25}, {200, 100, 200, 100}})) {
    Result<Pixmap> pixmap = rasterize_fit(text, c.width, c.height);
    ASSERT_TRUE(pixmap.ok()) << pixmap.error().message;
    EXPECT_EQ(pixmap->width(), c.expected_width);
    EXPECT_EQ(pixmap->height(), c.expected_height);
  }
}

TEST(RasterizeFitTest, DrawsPremultipliedRgbaWithTheTopLeftCornerAtTheOrigin) {
  const std::string text = svg(
      "<rect width='10' height='10' fill='#ff8000'/>"
      "<rect x='10' width='10' height='10' fill='#0000ff' fill-opacity='0.5'/>",
      20, 10);
  // The 20 by 10 drawing doubles to 40 by 20, so the orange square covers pixels 0 to 19 both ways
  // and the half-transparent blue square covers the rest.
  Result<Pixmap> pixmap = rasterize_fit(text, 40, 40);
  ASSERT_TRUE(pixmap.ok()) << pixmap.error().message;
  ASSERT_EQ(pixmap->width(), 40u);
  ASSERT_EQ(pixmap->height(), 20u);
  EXPECT_EQ(pixel_text(*pixmap, 0, 0), "255,128,0,255");
  EXPECT_EQ(pixel_text(*pixmap, 19, 19), "255,128,0,255");
  const auto blue = pixmap->pixel(39, 19);
  // The pixels are premultiplied, so pure blue at half opacity has its blue channel equal to
  // alpha, about 128.
  EXPECT_EQ(blue[2], blue[3]);
  EXPECT_NEAR(blue[3], 128, 1);
}

TEST(RasterizeFitTest, SizesADrawingByItsWidthAndHeightOrItsViewBox) {
  struct Case {
    std::string_view root;
    std::uint32_t expected_width;
    std::uint32_t expected_height;
  };
  // Fitted into 200 by 200 pixels.
  for (const Case& c : std::to_array<Case>({
           {"viewBox='0 0 40 10'", 200, 50},
           {"width='50%' height='100%' viewBox='0 0 40 10'", 200, 100},
           {"width='150pt' height='75pt' viewBox='0 0 40 10'", 200, 100},
           {"width='25mm' height='100' viewBox='0 0 40 10'", 188, 200},
       })) {
    // A viewBox alone gives 40:10, fitted to 200 by 50. Both 50% by 100% and 150pt by 75pt give
    // 2:1, fitted to 200 by 100. 25mm is about 94.5 units against a height of 100, so scaling the
    // height to 200 gives a width of about 189, truncated to 188.
    const std::string text =
        "<svg xmlns='http://www.w3.org/2000/svg' " + std::string(c.root) + "><rect width='40' height='10'/></svg>";
    Result<Pixmap> pixmap = rasterize_fit(text, 200, 200);
    ASSERT_TRUE(pixmap.ok()) << c.root << ": " << pixmap.error().message;
    EXPECT_EQ(pixmap->width(), c.expected_width) << c.root;
    EXPECT_EQ(pixmap->height(), c.expected_height) << c.root;
  }
}

TEST(RasterizeFitTest, FailsOnTextsAndSizesItCannotDraw) {
  struct Case {
    std::string text;
    std::uint32_t width;
    std::uint32_t height;
    std::string_view expected_start;
  };
  const std::string drawing = svg("<rect width='200' height='100'/>", 200, 100);
  // A 1 by 300 box scales the drawing by 1/200, so its height of 0.5 becomes 0. The 0 by 0 and
  // 40000 by 40000 boxes also get no pixmap. The remaining cases fail while parsing.
  for (const Case& c : std::to_array<Case>({
           {drawing, 1, 300, "Failed to create pixmap"},  // the height truncates to 0
           {drawing, 0, 0, "Failed to create pixmap"},
           {drawing, 40000, 40000, "Failed to create pixmap"},
           {"not svg", 10, 10, "Failed to parse SVG: "},
           {"<svg xmlns='http://www.w3.org/2000/svg'/>", 10, 10,
            "Failed to parse SVG: The drawing has no size"},
           {"<svg xmlns='http://www.w3.org/2000/svg' width='0' height='10'/>", 10, 10,
            "Failed to parse SVG: The drawing has an invalid size of 0 by 10"},
       })) {
    Result<Pixmap> pixmap = rasterize_fit(c.text, c.width, c.height);
    ASSERT_FALSE(pixmap.ok()) << c.text;
    // Only the start of each message is fixed, so the parser's detail after the prefix may vary.
    EXPECT_TRUE(pixmap.error().message.starts_with(c.expected_start)) << pixmap.error().message;
  }
}

}  // namespace
}  // namespace quarn::raster
