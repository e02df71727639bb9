#include "core/renderer/svg/element/layout/glyph_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarn::element {
namespace {

// A frame whose box starts `margin` units before its visible part on every side.
GlyphMeasure frame(raster::DrawingRect visible, float margin, float scale) {
  const raster::DrawingPoint origin{visible.left - margin, visible.top - margin};
  const auto width = static_cast<std::uint32_t>((visible.right - visible.left + 2 * margin) * scale);
  const auto height = static_cast<std::uint32_t>((visible.bottom - visible.top + 2 * margin) * scale);
  return {visible, origin, {width, height}};
}

TEST(GlyphLayoutTest, TheCentreLineLiesBetweenTheHighestTopAndTheLowestBottom) {
  const std::vector<GlyphMeasure> frames{frame({0, -40, 20, 40}, 0, 1), frame({0, -10, 20, 60}, 0, 1)};
  EXPECT_FLOAT_EQ(glyph_centre_line(frames), 10.0f);
  EXPECT_FLOAT_EQ(glyph_centre_line({}), 0.0f);
}

TEST(GlyphLayoutTest, FramesAreCentredOnTheMarkerAndKeepTheirPlaceAgainstTheCentreLine) {
  // Scale 2, the drawing's origin at (100, 50) of the window, the marker at (60, 30).
  const float scale = 2;
  const raster::DrawingPoint marker{60, 30};
  const GlyphMeasure wide = frame({-20, -40, 20, 40}, 2, scale);
  const GlyphMeasure narrow = frame({-5, -40, 5, 40}, 2, scale);
  const GlyphMeasure shorter = frame({-20, 0, 20, 40}, 2, scale);
  const std::vector<GlyphMeasure> set{wide, narrow, shorter};
  const GlyphSetPlace with_line{glyph_centre_line(set), scale, {100, 50}};
  ASSERT_FLOAT_EQ(with_line.centre_line, 0);

  const WindowRect wide_rect = glyph_rect(wide, marker, with_line);
  // The visible part's middle (0) lands on the marker's x: 100 + 60 x 2 = 220.
  EXPECT_EQ(wide_rect, (WindowRect{220 - 44, 50 + (30 - 42) * 2, 88, 168}));
  const WindowRect narrow_rect = glyph_rect(narrow, marker, with_line);
  EXPECT_EQ(narrow_rect.x + static_cast<std::int32_t>(narrow_rect.width / 2), 220);
  EXPECT_EQ(narrow_rect.y, wide_rect.y);
  // The shorter frame keeps its place below the set's centre line.
  const WindowRect shorter_rect = glyph_rect(shorter, marker, with_line);
  EXPECT_EQ(shorter_rect.y, 50 + (30 - 2) * 2);
  EXPECT_EQ(shorter_rect.x, wide_rect.x);
}

TEST(GlyphLayoutTest, TheSetLiesWhereTheClockIsCentred) {
  EXPECT_EQ(glyph_set_offset(1920, 1080, 1728, 612), (raster::DrawingPoint{96, 234}));
  EXPECT_FLOAT_EQ(glyph_set_scale({999.33f, 354}, 1728, 972), 1728 / 999.33f);
}

}  // namespace
}  // namespace quarn::element
