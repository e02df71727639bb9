#pragma once
// The fill: sets every pixel under the pass's scissor to one colour, as clearing the
// target to that colour would, for clearing part of a frame.

#include "core/renderer/gpu/handle.h"

namespace quarn::gpu {

struct FillPipeline {
  RenderPipeline pipeline;  // "Fill Pipeline"
};

FillPipeline create_fill_pipeline(const Device& device, WGPUTextureFormat surface_format);

// Records the fill with `colour` into `pass`, after the draws recorded so far.
void draw_fill(const FillPipeline& fill, const RenderPass& pass, const WGPUColor& colour);

}  // namespace quarn::gpu
