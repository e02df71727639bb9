/*
 * Checks size_scale, which reads metadata.size as a percentage, clamps it to 10..100 and divides
 * by 100. A missing size, a result that is not a number, NaN, or a failed evaluation give nullopt.
 */
#include "core/metadata/formula/size_scale.h"

#include "tests/core/metadata/formula/formula_support.h"
#include "tests/core/metadata/formula/style_support.h"

#include <gtest/gtest.h>

#include <string>

namespace quarn {
namespace {

using testing::at;

// The default ClockTime makes $hour 0.
std::optional<float> scale_of(std::string_view size, ClockTime time = {}) {
  ClockMetadata metadata;
  metadata.size = testing::compiled(size);
  return size_scale(metadata, time);
}

TEST(SizeScale, ClampsThePercentageTo10To100) {
  const struct {
    std::string size;
    float scale;
  } cases[] = {
      {"90", 0.9F},   {"150", 1},         {"5", 0.1F},     {"12.5", 0.125F},
      {"\" 50 \"", 0.5F}, {"\"inf\"", 1}, {"-1.0 / 0", 0.1F}, {"$hour * 10 + 10", 0.1F},
  };
  for (const auto& c : cases) EXPECT_EQ(scale_of(c.size), c.scale) << c.size;
}

TEST(SizeScale, GivesNothingWithoutANumber) {
  EXPECT_EQ(size_scale(ClockMetadata{}, {}), std::nullopt);
  for (const char* size : {"true", "#ff0000", "\"big\"", "\"nan\"", "0.0 / 0"}) {
    EXPECT_EQ(scale_of(size), std::nullopt) << size;
  }
  // Fails at 05:00 only.
  EXPECT_EQ(scale_of("1000 / ($hour - 5)", at(5, 0)), std::nullopt);
  // At 15:00, 1000 / 10 = 100, so the scale is 1.
  EXPECT_EQ(scale_of("1000 / ($hour - 5)", at(15, 0)), 1);
}

}  // namespace
}  // namespace quarn
