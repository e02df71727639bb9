#pragma once
// The one quad every textured draw uses: four vertices of a centred box, drawn as
// two counter-clockwise triangles. Texture v grows downward, so the texture's top
// row lies at the top of the box.

#include "core/renderer/gpu/handle.h"

#include <array>
#include <cstdint>

namespace quarn::gpu {

struct Pipelines;

struct QuadVertex {
  std::array<float, 3> position;    // clip-space x, y, z
  std::array<float, 2> tex_coords;  // texture u, v
  bool operator==(const QuadVertex&) const = default;
};
static_assert(sizeof(QuadVertex) == 20);

using Quad = std::array<QuadVertex, 4>;

inline constexpr std::array<std::uint16_t, 6> quad_indices{0, 1, 2, 0, 2, 3};

// The quad of a box of width x height pixels centred in a window of window_width x
// window_height pixels; a window side of 0 counts as 1.
Quad quad_vertices(std::uint32_t width, std::uint32_t height, std::uint32_t window_width,
                   std::uint32_t window_height);

// The quad over the whole window.
Quad whole_window_quad();

// The vertex buffer layout of the quad: stride 20, per vertex, the position at
// location 0 and the texture coordinates at location 1.
const WGPUVertexBufferLayout& quad_buffer_layout();

// Writes the quad of `quad_vertices` into the vertex buffer of `pipelines`; draws
// submitted after it fill exactly the centred box.
void write_quad(const Queue& queue, const Pipelines& pipelines, std::uint32_t width, std::uint32_t height,
                std::uint32_t window_width, std::uint32_t window_height);

}  // namespace quarn::gpu
