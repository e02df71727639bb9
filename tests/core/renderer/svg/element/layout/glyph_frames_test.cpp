/*
 * Checks that rasterize_glyph_frames turns the groups bar_0, bar_1, … of an SVG text into one
 * pixmap per frame, in index order and cut to each frame's own box at the given scale. It also
 * checks that a set holding empty frames fails and names the lowest-numbered one.
 */
#include "core/renderer/svg/element/layout/glyph_frames.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quarn::element {
namespace {

// Frame i is a bar i + 1 units wide; the frames in `empty` draw nothing.
std::string bars(int count, const std::set<int>& empty = {}) {
  std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="10">)";
  for (int i = 0; i < count; ++i) {
    const std::string bar = empty.contains(i) ? "" : fmt::format(R"(<rect width="{}" height="4"/>)", i + 1);
    text += fmt::format(R"(<g id="bar_{}">{}</g>)", i, bar);
  }
  return text + "</svg>";
}

TEST(GlyphFramesTest, FramesComeInOrderCutToTheirBoxes) {
  const std::string text = bars(60);
  auto drawing = raster::parse_drawing(text);
  ASSERT_TRUE(drawing.ok()) << drawing.error().message;
  auto frames = rasterize_glyph_frames(text, *drawing, "bar", 2);
  ASSERT_TRUE(frames.ok()) << frames.error().message;
  ASSERT_EQ(frames->size(), 60u);
  for (std::uint32_t i = 0; i < 60; ++i) {
    // At scale 2, frame i's bar of i + 1 by 4 units becomes a pixmap 2(i + 1) by 8 pixels; for
    // example frame 9 is 20 x 8, whatever the page's 100-unit width.
    EXPECT_EQ((*frames)[i].pixmap.width(), 2 * (i + 1)) << "frame " << i;
    EXPECT_EQ((*frames)[i].pixmap.height(), 8u) << "frame " << i;
  }
}

TEST(GlyphFramesTest, TheFirstFrameThatFailsIsTheAnswer) {
  const std::string text = bars(60, {41, 23, 57});
  auto drawing = raster::parse_drawing(text);
  ASSERT_TRUE(drawing.ok()) << drawing.error().message;
  auto frames = rasterize_glyph_frames(text, *drawing, "bar", 1);
  ASSERT_FALSE(frames.ok());
  // Frames 23, 41 and 57 are all empty, and the error names bar_23, the lowest index among them.
  EXPECT_EQ(frames.error().message, "Element 'bar_23' has no visible area");
}

}  // namespace
}  // namespace quarn::element
