#pragma once
// The full-window pipeline that lays the old frame of a style change over the new
// one. Made when the first crossfade starts, then kept.

#include "core/renderer/gpu/handle.h"

namespace quarn::gpu {

struct CrossfadePipeline {
  RenderPipeline pipeline;  // "Crossfade Pipeline"
  // "Crossfade Layout": the old frame at binding 0 (a texture, not filterable) and
  // at binding 1 the uniform of four floats that all hold the opacity.
  BindGroupLayout layout;
};

CrossfadePipeline create_crossfade_pipeline(const Device& device, WGPUTextureFormat surface_format);

}  // namespace quarn::gpu
