#pragma once
// The shared bundle of pipelines for one surface format: the static, dynamic
// (turning) and fade pipelines, their bind group layouts, the sampler of the fades
// and the quad's vertex and index buffers. Made once per surface configuration and
// shared by reference counting between the main thread and the workers, which use
// it read-only; its objects are never replaced, only the quad's vertices change.

#include "core/renderer/gpu/handle.h"

#include <memory>

namespace quarn::gpu {

struct Pipelines {
  RenderPipeline static_pipeline;
  RenderPipeline dynamic_pipeline;
  RenderPipeline fade_pipeline;
  BindGroupLayout fade_digits_layout;
  BindGroupLayout fade_uniform_layout;
  Sampler fade_sampler;
  Buffer vertex_buffer;  // 80 bytes: the four vertices of the quad
  Buffer index_buffer;   // 12 bytes: six 16-bit indices
  BindGroupLayout transform_layout;
};

// The bundle as the main thread and the workers share it.
using SharedPipelines = std::shared_ptr<const Pipelines>;

Pipelines create_pipelines(const Device& device, WGPUTextureFormat surface_format);

}  // namespace quarn::gpu
