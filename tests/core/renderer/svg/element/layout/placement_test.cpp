/*
 * Checks the pure layout helpers: the badge's window rectangle below the clock, the rotation
 * matrix and its pivot, the clip-space quad of a window rectangle, and the union of two
 * rectangles.
 */
#include "core/renderer/svg/element/layout/badge_layout.h"
#include "core/renderer/svg/element/layout/rotation.h"
#include "core/renderer/svg/element/layout/window_rect.h"

#include <gtest/gtest.h>

namespace quarn::element {
namespace {

constexpr raster::PixelSize badge_picture{804, 112};

TEST(BadgeLayoutTest, TheBadgeSitsInTheMiddleOfTheMarginBelowTheClock) {
  struct Case {
    std::uint32_t window_width, window_height, box_height;
    WindowRect rect;
  };
  // In the first case the 151 x 21 badge keeps the picture's 804 : 112 ratio, and its centre, near
  // (960, 1053), lies mid-window and midway down the 54-pixel strip below a centred 972-pixel box.
  // The last two cases leave no margin, and the badge still gets a rectangle at or past the bottom
  // edge.
  for (const Case& c : {Case{1920, 1080, 972, {885, 1043, 151, 21}}, Case{100, 100, 90, {43, 97, 14, 2}},
                        Case{1920, 1080, 1080, {885, 1070, 151, 21}}, Case{10, 10, 20, {2, 10, 7, 1}}}) {
    SCOPED_TRACE(::testing::Message() << c.window_width << "x" << c.window_height);
    EXPECT_EQ(badge_rect(c.window_width, c.window_height, c.box_height, badge_picture), c.rect);
  }
}

TEST(RotationTest, NinetyDegreesTurnsTheTextureAQuarter) {
  // The third argument, 2, turns up as the pivot's third component.
  const gpu::Transform transform = rotation_transform(90, {0.5f, 0.25f}, 2);
  EXPECT_NEAR(transform.matrix[0], 0, 1e-6f);
  EXPECT_FLOAT_EQ(transform.matrix[1], 1);
  EXPECT_FLOAT_EQ(transform.matrix[4], -1);
  EXPECT_NEAR(transform.matrix[5], 0, 1e-6f);
  EXPECT_EQ((std::array{transform.matrix[10], transform.matrix[15]}), (std::array{1.0f, 1.0f}));
  EXPECT_EQ(transform.pivot, (std::array{0.5f, 0.25f, 2.0f, 0.0f}));
}

TEST(RotationTest, ThePivotIsTheCentreOverTheDrawingOrTheMiddle) {
  // A centre at (300, 150) over a 600 x 600 drawing gives the pivot as fractions of the drawing,
  // (0.5, 0.25); with no centre the pivot is the middle.
  EXPECT_EQ(rotation_pivot(DrawingPoint{300, 150}, {600, 600}), (std::array{0.5f, 0.25f}));
  EXPECT_EQ(rotation_pivot(std::nullopt, {600, 600}), (std::array{0.5f, 0.5f}));
}

TEST(WindowRectTest, TheQuadCoversTheRectangleInClipSpace) {
  // In the 200 x 100 window, x 50..150 maps to −0.5..0.5 and y 25..75 maps to 0.5..−0.5, because
  // window y grows downwards and clip y upwards. So vertex 0, the bottom-left, takes texture
  // coordinate (0, 1).
  const gpu::Quad quad = window_rect_quad({50, 25, 100, 50}, 200, 100);
  EXPECT_EQ(quad[0], (gpu::QuadVertex{{-0.5f, -0.5f, 0}, {0, 1}}));
  EXPECT_EQ(quad[1], (gpu::QuadVertex{{0.5f, -0.5f, 0}, {1, 1}}));
  EXPECT_EQ(quad[2], (gpu::QuadVertex{{0.5f, 0.5f, 0}, {1, 0}}));
  EXPECT_EQ(quad[3], (gpu::QuadVertex{{-0.5f, 0.5f, 0}, {0, 0}}));
}

TEST(WindowRectTest, TheUnionHoldsBothRectangles) {
  // The first rectangle spans x 10..40 and y 20..60 and the second spans x 0..20 and y 30..80, so
  // their union is x 0..40 and y 20..80. Two equal rectangles unite to themselves.
  EXPECT_EQ(union_rect({10, 20, 30, 40}, {0, 30, 20, 50}), (WindowRect{0, 20, 40, 60}));
  EXPECT_EQ(union_rect({-5, -5, 10, 10}, {-5, -5, 10, 10}), (WindowRect{-5, -5, 10, 10}));
}

}  // namespace
}  // namespace quarn::element
