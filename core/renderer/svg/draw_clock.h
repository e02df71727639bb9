#pragma once
// One frame of the clock recorded into a target: the background, then back to front
// layer 0, element 0, layer 1, element 1 and so on, the top layer and the badge.

#include "core/metadata/formula/clock_time.h"
#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/svg/layer_textures.h"
#include "core/renderer/svg/worker_messages.h"

namespace quarn {

// Records the render pass "SvgClock Render Pass" into `target`, cleared to `clear`.
// Layer i is drawn just before renderer i; a layer without a renderer after it is not
// drawn, and an absent layer draws nothing and shifts nothing. The renderers have been
// updated for `time`.
void draw_clock(const gpu::CommandEncoder& encoder, const gpu::TextureView& target, const gpu::Pipelines& pipelines,
                const WGPUColor& clear, const LayerTextures& layers, const ElementRenderers& renderers,
                const ClockTime& time);

}  // namespace quarn
