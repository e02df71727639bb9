#pragma once
// The uniform structures of the dynamic and fade shaders, byte for byte as the
// shaders read them.

#include <array>

namespace quarn::gpu {

// The turn of the dynamic shader.
struct Transform {
  std::array<float, 16> matrix;  // 4 x 4, column-major
  // x, y: the pivot in texture coordinates; z: the texture's width / height; w unused.
  std::array<float, 4> pivot;
};
static_assert(sizeof(Transform) == 80);

// One digit fade of the fade shader; rectangles are x, y, width, height in window pixels.
struct Fade {
  std::array<float, 4> from_rect;
  std::array<float, 4> to_rect;
  float progress;
  std::array<float, 3> padding{};  // the shader's structure is a multiple of 16 bytes
};
static_assert(sizeof(Fade) == 48);

}  // namespace quarn::gpu
