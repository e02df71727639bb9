#pragma once
// Where the frames of a glyph set land in the window. Each frame is moved so that the
// middle of its visible part lies on the marker's x and the set's common centre line
// on the marker's y: frames of different widths stay centred, and frames of different
// heights keep their vertical relation to each other.

#include "core/renderer/svg/element/layout/window_rect.h"
#include "core/svg/raster/geometry.h"
#include "core/svg/raster/rasterize.h"

#include <cstdint>
#include <span>

namespace quarn::element {

// What placing a frame needs to know of it.
struct GlyphMeasure {
  raster::DrawingRect visible_rect;  // its visible pixels, in drawing units
  raster::DrawingPoint origin;       // its bounding box's top-left corner, in drawing units
  raster::PixelSize size;            // its picture's size in pixels
};

GlyphMeasure glyph_measure(const raster::TrimmedRaster& raster);

// Window pixels per drawing unit: the drawing fitted into the clock's box.
float glyph_set_scale(raster::DrawingSize drawing, std::uint32_t box_width, std::uint32_t box_height);

// Where the drawing's origin lies in a window with the clock centred in it, in pixels.
raster::DrawingPoint glyph_set_offset(std::uint32_t window_width, std::uint32_t window_height,
                                      std::uint32_t clock_width, std::uint32_t clock_height);

// Halfway between the highest top and the lowest bottom of the frames' visible parts,
// in drawing units; 0 without frames.
float glyph_centre_line(std::span<const GlyphMeasure> frames);

// How a set lies in the window.
struct GlyphSetPlace {
  float centre_line = 0;
  float scale = 1;
  raster::DrawingPoint offset;
};

// The window rectangle of a frame drawn at `position` (the marker, in drawing units).
WindowRect glyph_rect(const GlyphMeasure& frame, raster::DrawingPoint position, const GlyphSetPlace& set);

}  // namespace quarn::element
