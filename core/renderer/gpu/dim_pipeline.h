#pragma once
// The dim pass: darkens the red, green and blue of a finished frame by the
// brightness and keeps its alpha. Made at the first brightness below 1, then kept.

#include "core/renderer/gpu/handle.h"

namespace quarn::gpu {

struct DimPipeline {
  RenderPipeline pipeline;  // "Dim Pipeline"
  // The surface format has an sRGB transfer function, so the blend works on
  // linear values and the brightness is turned into one first.
  bool surface_is_srgb = false;
};

DimPipeline create_dim_pipeline(const Device& device, WGPUTextureFormat surface_format);

// The factor the frame's colours are multiplied by for a brightness b below 1:
// max(b, 0), raised to the power 2.2 on an sRGB surface.
float dim_factor(float brightness, bool surface_is_srgb);

// Records the render pass "Dim Pass" over `frame`, which multiplies every pixel's
// red, green and blue by dim_factor and keeps its alpha. A brightness of 1 or
// more, or one that is not a number, records nothing.
void draw_dim(const DimPipeline& dim, const CommandEncoder& encoder, const TextureView& frame, float brightness);

// The same draw recorded into a pass already begun, after the draws recorded so far
// (under the pass's scissor, when it has one).
void draw_dim_in(const DimPipeline& dim, const RenderPass& pass, float brightness);

}  // namespace quarn::gpu
