/*
 * Checks dim_factor: on sRGB surfaces the brightness is raised to 2.2 (0.5 gives about 0.2176),
 * elsewhere it is kept as is, and negative brightness becomes 0 either way.
 */
#include "core/renderer/gpu/dim_pipeline.h"

#include <gtest/gtest.h>

namespace quarn::gpu {
namespace {

TEST(DimFactor, IsTheBrightnessRaisedTo2Point2OnSrgbSurfaces) {
  EXPECT_NEAR(dim_factor(0.5f, true), 0.2176f, 0.0001f);
  EXPECT_EQ(dim_factor(0.5f, false), 0.5f);
  EXPECT_EQ(dim_factor(0.0f, true), 0.0f);
  EXPECT_EQ(dim_factor(-0.3f, false), 0.0f);
  EXPECT_EQ(dim_factor(-0.3f, true), 0.0f);
}

}  // namespace
}  // namespace quarn::gpu
