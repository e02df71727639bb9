#pragma once
// One frame of the clock recorded into a target: the background, then back to front
// layer 0, element 0, layer 1, element 1 and so on, the top layer and the badge; in
// the whole target, or again in some rectangles of a target holding the last frame.

#include "core/metadata/formula/clock_time.h"
#include "core/renderer/gpu/dim_pipeline.h"
#include "core/renderer/gpu/fill_pipeline.h"
#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/svg/element/layout/element_picture.h"
#include "core/renderer/svg/element/layout/window_rect.h"
#include "core/renderer/svg/layer_textures.h"
#include "core/renderer/svg/worker_messages.h"

#include <span>

namespace quarn {

// Records the render pass "SvgClock Render Pass" into `target`, cleared to `clear`.
// Layer i is drawn just before renderer i; a layer without a renderer after it is not
// drawn, and an absent layer draws nothing and shifts nothing. The renderers have been
// updated for `time`.
void draw_clock(const gpu::CommandEncoder& encoder, const gpu::TextureView& target, const gpu::Pipelines& pipelines,
                const WGPUColor& clear, const LayerTextures& layers, const ElementRenderers& renderers,
                const ClockTime& time);

// The dim a frame ends with: none at a brightness of 1.
struct FrameDim {
  const gpu::DimPipeline* pipeline = nullptr;
  float brightness = 1;
};

// What a redraw draws again: where, and what the renderers' draws put on the frame
// (one picture per renderer, in their order).
struct RedrawRects {
  std::span<const element::WindowRect> rects;
  std::span<const element::ElementPicture> pictures;
};

// Records the render pass "SvgClock Redraw Pass" into `target`, which keeps what it
// holds outside the rectangles: in each (inside the target) the pixels are filled with
// `clear`, the clock is drawn as draw_clock draws it, leaving out the renderers whose
// picture lies outside it, and the dim pass follows. Every pixel in them ends as in a
// whole frame drawn by draw_clock and the dim pass.
void draw_clock_in_rects(const gpu::CommandEncoder& encoder, const gpu::TextureView& target,
                         const gpu::Pipelines& pipelines, const gpu::FillPipeline& fill, const WGPUColor& clear,
                         const LayerTextures& layers, const ElementRenderers& renderers, const ClockTime& time,
                         const RedrawRects& redraw, const FrameDim& dim);

}  // namespace quarn
