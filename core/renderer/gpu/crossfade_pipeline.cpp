/*
 * Builds the crossfade pipeline in order: the embedded shader, a bind group layout of an
 * unfilterable texture and a uniform both seen by the fragment stage, a pipeline layout with that
 * as its only group, and the render pipeline for the surface format.
 */
#include "core/renderer/gpu/crossfade_pipeline.h"

#include "core/renderer/gpu/bind_group_layouts.h"
#include "core/renderer/gpu/pipeline_builder.h"
#include "core/renderer/gpu/shaders.h"

#include <array>

namespace quarn::gpu {

CrossfadePipeline create_crossfade_pipeline(const Device& device, WGPUTextureFormat surface_format) {
  ShaderModule shader = create_shader_module(device, "Crossfade Shader", embedded::crossfade_shader());
  const std::array entries{texture_entry(0, WGPUShaderStage::Fragment, false),
                           uniform_entry(1, WGPUShaderStage::Fragment, false)};
  CrossfadePipeline crossfade;
  crossfade.layout = create_bind_group_layout(device, "Crossfade Layout", entries);
  // Only the bind group layout is kept in the result, since crossfade bind groups are made against
  // it; the shader and pipeline layout stay local to this function.
  const std::array groups{crossfade.layout.get()};
  PipelineLayout layout = create_pipeline_layout(device, "Crossfade Pipeline Layout", groups);
  crossfade.pipeline = create_render_pipeline(
      device, surface_format, {.label = "Crossfade Pipeline", .shader = shader, .layout = layout});
  return crossfade;
}

}  // namespace quarn::gpu
