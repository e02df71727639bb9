#pragma once
// The turn of a rotating group as the dynamic shader reads it.

#include "core/metadata/drawing_point.h"
#include "core/renderer/gpu/uniforms.h"
#include "core/svg/raster/geometry.h"

#include <array>
#include <optional>

namespace quarn::element {

// The centre of rotation in texture coordinates (0 to 1) of a texture that covers the
// whole drawing: `center` (drawing pixels) over the drawing's size, or the middle.
std::array<float, 2> rotation_pivot(const std::optional<DrawingPoint>& center, raster::DrawingSize drawing);

// The transform that turns a texture of width / height `aspect` by `degrees` about
// `pivot`; a growing angle turns it clockwise on the screen.
gpu::Transform rotation_transform(float degrees, std::array<float, 2> pivot, float aspect);

}  // namespace quarn::element
