#pragma once
// The clock of a face at one time drawn into a window-sized picture by the clock
// renderer's own frame drawing, on the GPU into an offscreen texture: cleared to the
// background, then back to front each static layer and the element above it, and the
// badge. The layers are drawn at full size and every element shows its frame without
// a fade, as the window shows the clock once it is ready and still.

#include "base/result.h"
#include "core/metadata/formula/clock_time.h"
#include "core/renderer/gpu/offscreen_target.h"
#include "core/svg/raster/geometry.h"
#include "tools/face_render/clock_style.h"
#include "tools/face_render/picture_canvas.h"

namespace quarn::face_render {

// Where the clock lies in the window.
struct ClockLayout {
  raster::PixelSize box;        // the part of the window the clock may take
  raster::PixelSize clock;      // the drawing fitted into the box
  float scale = 1;              // window pixels per drawing unit
  raster::DrawingPoint offset;  // the drawing's origin in the window
};

// The layout in a window of that size; fails with "Failed to parse SVG: {}" when the
// bottom layer cannot be parsed.
Result<ClockLayout> clock_layout(const ClockStyle& style, raster::DrawingSize drawing, raster::PixelSize window);

// The frame's pixels, or the first error text of the GPU set-up, a parse, a
// rasteriser or an element renderer.
Result<gpu::Image> draw_clock_pixels(const ClockStyle& style, ClockTime time, raster::PixelSize window);

// The same as a picture.
Result<PictureCanvas> draw_clock(const ClockStyle& style, ClockTime time, raster::PixelSize window);

}  // namespace quarn::face_render
