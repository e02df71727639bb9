/*
 * Tests the conversion from 0 to 1 colour fractions to 8-bit channels and back. It covers
 * rounding, clamping of out-of-range values, NaN and infinity, and the round trip of every channel
 * value.
 */
#include "shell/config_dialog/unit_color.h"

#include <gtest/gtest.h>

#include <limits>

namespace quarn::config_dialog {
namespace {

TEST(UnitColor, FractionsRoundToChannels) {
  struct Case {
    double fraction;
    std::uint8_t channel;
  };
  // 0.5 gives 128 and 0.499 gives 127, because 127.5 rounds up and 127.245 rounds down. NaN gives
  // 0.
  const Case cases[] = {
      {0.0, 0},    {1.0, 255},   {0.5, 128},  {0.499, 127},  {128 / 255.0, 128},
      {-0.2, 0},   {1.7, 255},   {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 255},
  };
  for (const Case& c : cases) {
    // Green and blue stay fixed at 0 and 1, so only red's channel varies from case to case.
    EXPECT_EQ(rgb_from_unit({c.fraction, 0, 1}), (Rgb{c.channel, 0, 255})) << c.fraction;
  }
}

TEST(UnitColor, EveryChannelSurvivesTheRoundTrip) {
  for (int value = 0; value <= 255; ++value) {
    const Rgb color{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(255 - value), 7};
    EXPECT_EQ(rgb_from_unit(unit_color(color)), color) << value;
  }
}

}  // namespace
}  // namespace quarn::config_dialog
