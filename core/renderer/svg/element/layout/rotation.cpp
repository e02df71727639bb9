/*
 * Builds the pivot and rotation matrix the dynamic shader uses to turn a group's texture.
 */
#include "core/renderer/svg/element/layout/rotation.h"

#include <cmath>

namespace quarn::element {

std::array<float, 2> rotation_pivot(const std::optional<DrawingPoint>& center, raster::DrawingSize drawing) {
  if (!center) return {0.5f, 0.5f};
  // A centre of (50, 25) in a 200 x 100 drawing gives (0.25, 0.25).
  return {center->x / drawing.width, center->y / drawing.height};
}

gpu::Transform rotation_transform(float degrees, std::array<float, 2> pivot, float aspect) {
  constexpr float radians_per_degree = -0.017453292f;  // negated: the texture turns, not the picture
  const float angle = degrees * radians_per_degree;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  // The second part of the transform packs the pivot and the aspect.
  return {{c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {pivot[0], pivot[1], aspect, 0}};
}

}  // namespace quarn::element
