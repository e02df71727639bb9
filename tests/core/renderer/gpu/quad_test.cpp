/*
 * Checks the quad geometry: the whole-window quad's corners and texture coordinates, its
 * two-triangle index list, how a box is scaled by its share of the window, and the layout of the
 * vertex buffer.
 */
#include "core/renderer/gpu/quad.h"

#include <gtest/gtest.h>

namespace quarn::gpu {
namespace {

TEST(Quad, TheWholeWindowQuadRunsCounterClockwiseWithTheTextureTopAtTheTop) {
  // Corners run counter-clockwise from the bottom left, and texture v is 1 at the bottom, so the
  // picture's top row meets the top of the window.
  const Quad expected{{
      {{-1, -1, 0}, {0, 1}},
      {{1, -1, 0}, {1, 1}},
      {{1, 1, 0}, {1, 0}},
      {{-1, 1, 0}, {0, 0}},
  }};
  EXPECT_EQ(whole_window_quad(), expected);
  EXPECT_EQ(quad_indices, (std::array<std::uint16_t, 6>{0, 1, 2, 0, 2, 3}));
}

TEST(Quad, ABoxIsScaledByItsShareOfTheWindow) {
  struct Case {
    std::uint32_t width, height, window_width, window_height;
    float sx, sy;
  };
  // The scale is box side over window side, with a window side of 0 read as 1: 1000 / 500 = 2
  // across and 10 / 1 = 10 down. Texture coordinates never change with the box.
  for (const Case& c : {Case{400, 150, 800, 600, 0.5f, 0.25f}, Case{800, 600, 800, 600, 1, 1},
                        Case{3, 2, 0, 0, 3, 2}, Case{1, 4, 0, 8, 1, 0.5f}, Case{0, 0, 10, 10, 0, 0},
                        Case{1000, 10, 500, 0, 2, 10}}) {
    const Quad quad = quad_vertices(c.width, c.height, c.window_width, c.window_height);
    EXPECT_EQ(quad[0].position, (std::array<float, 3>{-c.sx, -c.sy, 0}));
    EXPECT_EQ(quad[2].position, (std::array<float, 3>{c.sx, c.sy, 0}));
    EXPECT_EQ(quad[1].tex_coords, (std::array<float, 2>{1, 1}));
    EXPECT_EQ(quad[3].tex_coords, (std::array<float, 2>{0, 0}));
  }
}

TEST(Quad, ABoxAsLargeAsTheWindowRestoresTheWholeWindowQuad) {
  EXPECT_EQ(quad_vertices(1920, 1080, 1920, 1080), whole_window_quad());
}

TEST(Quad, TheBufferLayoutHasTheVertexFormat) {
  const WGPUVertexBufferLayout& layout = quad_buffer_layout();
  // The stride of 20 bytes is three floats of position, 12 bytes, followed by two floats of
  // texture coordinates at offset 12.
  EXPECT_EQ(layout.arrayStride, 20u);
  EXPECT_EQ(layout.stepMode, WGPUVertexStepMode::Vertex);
  ASSERT_EQ(layout.attributeCount, 2u);
  EXPECT_EQ(layout.attributes[0].format, WGPUVertexFormat::Float32x3);
  EXPECT_EQ(layout.attributes[0].offset, 0u);
  EXPECT_EQ(layout.attributes[0].shaderLocation, 0u);
  EXPECT_EQ(layout.attributes[1].format, WGPUVertexFormat::Float32x2);
  EXPECT_EQ(layout.attributes[1].offset, 12u);
  EXPECT_EQ(layout.attributes[1].shaderLocation, 1u);
}

}  // namespace
}  // namespace quarn::gpu
