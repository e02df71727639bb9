/*
 * Checks how the SVG clock is sized. box_size scales the window and rounds, preview_size takes a
 * third of a box, and clock_sizes parses the layers and fits the bottom layer into the box.
 * clock_sizes fails with a parse error when the SVG is malformed.
 */
#include "core/renderer/svg/clock_sizes.h"

#include "tests/core/renderer/svg/style_face.h"

#include <gtest/gtest.h>

#include <limits>

namespace quarn {
namespace {

using raster::PixelSize;

TEST(ClockSizesTest, TheBoxIsTheWindowScaledRoundedAndAtLeastOnePixel) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::uint32_t width, height;
    float scale;
    PixelSize box;
  };
  // 1920 x 0.9 = 1728 and 1080 x 0.9 = 972.
  for (const Case& c : {Case{1920, 1080, 0.9F, {1728, 972}}, Case{800, 600, 0.5F, {400, 300}},
                        Case{5, 3, 0.5F, {3, 2}},  // 2.5 and 1.5 round away from zero
                        Case{1, 1, 0.1F, {1, 1}}, Case{0, 0, 1.0F, {1, 1}}, Case{100, 100, nan, {1, 1}},
                        Case{100, 100, -1.0F, {1, 1}},
                        Case{4294967295U, 10, 2.0F, {4294967295U, 20}}}) {
    EXPECT_EQ(box_size(c.width, c.height, c.scale), c.box) << c.width << "x" << c.height << " at " << c.scale;
  }
}

TEST(ClockSizesTest, ThePreviewIsAThirdOfTheBoxAndAtLeastOnePixel) {
  // 1728 / 3 = 576 and 972 / 3 = 324.
  EXPECT_EQ(preview_size({1728, 972}), (PixelSize{576, 324}));
  // 2 / 3 would give 0, so it is raised to 1. 1730 / 3 gives 576.
  EXPECT_EQ(preview_size({1730, 2}), (PixelSize{576, 1}));
}

TEST(ClockSizesTest, TheClockIsTheBottomLayerFittedIntoTheBox) {
  const LayerTexts layers = {testing::svg_document("<rect/>")};
  auto sizes = clock_sizes(layers, 1920, 1080, 0.9F);
  ASSERT_TRUE(sizes.ok()) << sizes.error().message;
  EXPECT_EQ(sizes->box, (PixelSize{1728, 972}));
  // The clock comes out 972 by 972, limited by the box's height rather than its 1728 width.
  EXPECT_EQ(sizes->clock, (PixelSize{972, 972}));

  auto broken = clock_sizes({std::string("<svg")}, 1920, 1080, 0.9F);
  ASSERT_FALSE(broken.ok());
  EXPECT_TRUE(broken.error().message.starts_with("Failed to parse SVG: ")) << broken.error().message;
}

}  // namespace
}  // namespace quarn
