#pragma once
// A point of the face drawing. Once the face is parsed, in drawing pixels: the same
// point type the rasteriser measures with.

#include "core/svg/raster/geometry.h"

namespace quarn {

using DrawingPoint = raster::DrawingPoint;

}  // namespace quarn
