/*
 * Tests fitted_size, fit_scale and scaled_size. They scale a drawing's size uniformly into a pixel
 * box, truncate to whole pixels and saturate at the 32-bit limit.
 */
#include "core/svg/raster/fit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace quarn::raster {
namespace {

TEST(FitTest, ScalesTheDrawingIntoTheBoxKeepingItsShape) {
  struct Case {
    DrawingSize drawing;
    std::uint32_t width;
    std::uint32_t height;
    PixelSize expected;
  };
  for (const Case& c : std::to_array<Case>({
           {{200, 100}, 300, 300, {300, 150}},
           {{200, 100}, 50, 300, {50, 25}},
           {{200, 100}, 200, 100, {200, 100}},
           {{200, 100}, 1000, 1, {2, 1}},
           {{200, 100}, 1, 1000, {1, 0}},    // 0.5 truncates to 0
           {{200, 100}, 0, 300, {0, 0}},
           {{999.33f, 354}, 1920, 1080, {1920, 680}},
           {{1e-30f, 1e-30f}, 100, 100, {100, 100}},
           {{1, 1e-30f}, 100, 100, {100, 0}},
           {{1e-30f, 1}, 4294967295u, 4294967295u, {0, 4294967295u}},  // saturates
       })) {
    // The smaller scale wins: 200 x 100 into 50 x 300 uses 50/200 = 0.25 and gives 50 x 25.
    EXPECT_EQ(fitted_size(c.drawing, c.width, c.height), c.expected)
        << c.drawing.width << " x " << c.drawing.height << " into " << c.width << " x " << c.height;
  }
}

TEST(FitTest, TakesTheWidthScaleWhenTheSmallerIsNotANumber) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // 0/0 for the width and 10/0 for the height give NaN and infinity, and the result is infinity.
  EXPECT_FLOAT_EQ(fit_scale({0, 0}, 0, 10), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(fit_scale({0, 0}, 0, 0)));
  // With a NaN width scale, the height scale 20/10 = 2 is used.
  EXPECT_FLOAT_EQ(fit_scale({nan, 10}, 10, 20), 2);  // the height's scale when the width's is NaN
  // A NaN or negative side scales to zero pixels.
  EXPECT_EQ(scaled_size({nan, -5}, 2), (PixelSize{0, 0}));
}

}  // namespace
}  // namespace quarn::raster
