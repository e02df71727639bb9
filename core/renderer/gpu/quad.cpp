/*
 * Computes the quad's vertices for a centred box, describes their buffer layout and writes them
 * into the shared vertex buffer.
 */
#include "core/renderer/gpu/quad.h"

#include "core/renderer/gpu/pipelines.h"

#include <algorithm>

namespace quarn::gpu {

Quad quad_vertices(std::uint32_t width, std::uint32_t height, std::uint32_t window_width,
                   std::uint32_t window_height) {
  // Each half-extent is the box's share of the window in clip space: a 400-pixel box in an
  // 800-pixel window gives sx = 0.5, spanning -0.5 to 0.5, which is 400 pixels.
  const float sx = static_cast<float>(width) / static_cast<float>(std::max(window_width, 1u));
  const float sy = static_cast<float>(height) / static_cast<float>(std::max(window_height, 1u));
  return {{
      {{-sx, -sy, 0.0f}, {0.0f, 1.0f}},
      {{sx, -sy, 0.0f}, {1.0f, 1.0f}},
      {{sx, sy, 0.0f}, {1.0f, 0.0f}},
      {{-sx, sy, 0.0f}, {0.0f, 0.0f}},
  }};
}

Quad whole_window_quad() { return quad_vertices(1, 1, 1, 1); }

const WGPUVertexBufferLayout& quad_buffer_layout() {
  // Both are static because the returned layout points into `attributes`; the offsets are 0 and 12
  // within the 20-byte vertex.
  static const std::array<WGPUVertexAttribute, 2> attributes{{
      {nullptr, WGPUVertexFormat::Float32x3, offsetof(QuadVertex, position), 0},
      {nullptr, WGPUVertexFormat::Float32x2, offsetof(QuadVertex, tex_coords), 1},
  }};
  static const WGPUVertexBufferLayout layout{nullptr, WGPUVertexStepMode::Vertex, sizeof(QuadVertex),
                                             attributes.size(), attributes.data()};
  return layout;
}

void write_quad(const Queue& queue, const Pipelines& pipelines, std::uint32_t width, std::uint32_t height,
                std::uint32_t window_width, std::uint32_t window_height) {
  const Quad quad = quad_vertices(width, height, window_width, window_height);
  // Overwrites all 80 bytes at offset 0; the bundle is shared const, yet the buffer's contents
  // still change.
  wgpuQueueWriteBuffer(queue.get(), pipelines.vertex_buffer.get(), 0, quad.data(), sizeof(quad));
}

}  // namespace quarn::gpu
