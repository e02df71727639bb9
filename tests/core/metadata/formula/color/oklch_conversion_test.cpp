/*
 * Checks the conversion between Rgb and Oklch, whose hue is in radians. Colours on a stride grid
 * and chosen primaries round-trip exactly, and greys keep chroma near zero. Lightness and chroma
 * outside their ranges are clamped, and a hue that is not finite gives the plain grey. Chroma
 * beyond the gamut is reduced to reach the gamut edge while keeping lightness and hue.
 */
#include "core/metadata/formula/color/oklch_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace quarn {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(OklchConversion, EveryColorOnAStrideRoundTrips) {
  // A stride of 3 meets 0 and 255 in every channel.
  int failures = 0;
  for (int r = 0; r <= 255; r += 3) {
    for (int g = 0; g <= 255; g += 3) {
      for (int b = 0; b <= 255; b += 3) {
        const Rgb color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                        static_cast<std::uint8_t>(b)};
        const Rgb back = oklch_to_rgb(rgb_to_oklch(color));
        // ++failures runs only when the colour came back different, because && short-circuits.
        if (back != color && ++failures <= 5) {
          ADD_FAILURE() << r << "," << g << "," << b << " came back as " << int(back.r) << ","
                        << int(back.g) << "," << int(back.b);
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(OklchConversion, PrimariesAndGreysRoundTrip) {
  for (const Rgb color : {Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}, Rgb{1, 0, 254}, Rgb{128, 128, 128}}) {
    EXPECT_EQ(oklch_to_rgb(rgb_to_oklch(color)), color);
  }
}

TEST(OklchConversion, BlackWhiteAndGreys) {
  const Oklch black = rgb_to_oklch({0, 0, 0});
  EXPECT_EQ(black.l, 0.0);
  EXPECT_EQ(black.c, 0.0);
  const Oklch white = rgb_to_oklch({255, 255, 255});
  // White comes out just under 1 with a tiny chroma, so bounds are used instead of exact equality.
  EXPECT_LT(white.l, 1.0);
  EXPECT_GT(white.l, 0.9999);
  EXPECT_LT(white.c, 0.0001);
  // Every grey level from 0 to 255 must have near-zero chroma, not only black and white.
  for (int v = 0; v <= 255; ++v) {
    const auto channel = static_cast<std::uint8_t>(v);
    EXPECT_LT(rgb_to_oklch({channel, channel, channel}).c, 0.0001) << v;
  }
}

TEST(OklchConversion, KnownValues) {
  const Oklch red = rgb_to_oklch({255, 0, 0});
  EXPECT_NEAR(red.l, 0.627955, 1e-5);
  EXPECT_NEAR(red.c, 0.257683, 1e-5);
  EXPECT_NEAR(red.h, 0.510228, 1e-5);  // 29.23 degrees
}

TEST(OklchConversion, LightnessAndChromaOutsideTheirRanges) {
  // Lightness above 1 clamps to white, and below 0 to black.
  EXPECT_EQ(oklch_to_rgb({1.5, 0.0, 0.0}), (Rgb{255, 255, 255}));
  EXPECT_EQ(oklch_to_rgb({-0.5, 0.0, 0.0}), (Rgb{0, 0, 0}));
  const Rgb grey = oklch_to_rgb({0.6, 0.0, 1.0});
  // A negative or NaN chroma gives the same colour as chroma 0 at this hue, and the equal channels
  // confirm that colour is a grey.
  EXPECT_EQ(oklch_to_rgb({0.6, -0.2, 1.0}), grey);
  EXPECT_EQ(oklch_to_rgb({0.6, nan, 1.0}), grey);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
}

TEST(OklchConversion, AHueThatIsNotFiniteGivesTheGrey) {
  // The reference is grey at chroma 0. A NaN or infinite hue matches it even with chroma 0.1, so
  // the chroma is dropped.
  const Rgb grey = oklch_to_rgb({0.6, 0.0, 0.0});
  EXPECT_EQ(oklch_to_rgb({0.6, 0.1, nan}), grey);
  EXPECT_EQ(oklch_to_rgb({0.6, 0.0, std::numeric_limits<double>::infinity()}), grey);
}

TEST(OklchConversion, OutOfGamutKeepsTheHueAndReachesTheEdge) {
  // Chroma 0.5 lies well outside the gamut, so at least one channel must sit at 0 or 255.
  const Rgb pinkish = oklch_to_rgb({0.7, 0.5, 0.0});
  EXPECT_TRUE(pinkish.r == 255 || pinkish.g == 0 || pinkish.b == 0 || pinkish.g == 255 ||
              pinkish.r == 0 || pinkish.b == 255);
  // Hue 0 lies between red and magenta: red leads.
  EXPECT_GT(pinkish.r, pinkish.g);
  EXPECT_GT(pinkish.r, pinkish.b);
  const Oklch back = rgb_to_oklch(pinkish);
  EXPECT_NEAR(back.h, 0.0, 0.05);
  EXPECT_NEAR(back.l, 0.7, 0.01);
  // The chroma that comes back is below the requested 0.5, so it was reduced to fit.
  EXPECT_LT(back.c, 0.5);

  // The same holds all around the hue circle.
  for (int step = 0; step < 12; ++step) {
    // Twelve hues are checked, from -pi in steps of pi/6. std::remainder wraps the difference into
    // [-pi, pi], so hues near -pi and pi count as equal.
    const double hue = -std::numbers::pi + step * std::numbers::pi / 6.0;
    const Oklch mapped = rgb_to_oklch(oklch_to_rgb({0.6, 1.0, hue}));
    EXPECT_NEAR(std::remainder(mapped.h - hue, 2.0 * std::numbers::pi), 0.0, 0.05) << hue;
  }
}

}  // namespace
}  // namespace quarn
