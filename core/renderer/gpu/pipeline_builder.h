#pragma once
// The making of shader modules, pipeline layouts and render pipelines. Every
// render pipeline of the program shares one state: a triangle list with no strip
// index format, front faces counter-clockwise, filled, no unclipped depth, no
// depth or stencil, one sample with all mask bits and no alpha to coverage, one
// colour target, entry points "vs_main" and "fs_main", no overridable constants.

#include "core/renderer/gpu/handle.h"

#include <span>
#include <string_view>

namespace quarn::gpu {

// The premultiplied over blend, for colour and alpha alike:
// result = source + (1 - source alpha) * destination.
inline constexpr WGPUBlendComponent over_blend_component{WGPUBlendOperation::Add, WGPUBlendFactor::One,
                                                         WGPUBlendFactor::OneMinusSrcAlpha};
inline constexpr WGPUBlendState over_blend{over_blend_component, over_blend_component};

ShaderModule create_shader_module(const Device& device, std::string_view label, std::string_view wgsl);

// A pipeline layout of these bind group layouts (group 0 first), no immediates.
PipelineLayout create_pipeline_layout(const Device& device, std::string_view label,
                                      std::span<const WGPUBindGroupLayout> groups);

// What tells one pipeline from another.
struct PipelineRecipe {
  std::string_view label;
  const ShaderModule& shader;
  const PipelineLayout& layout;
  std::span<const WGPUVertexBufferLayout> vertex_buffers = {};
  WGPUCullMode cull_mode = WGPUCullMode::None;
  WGPUBlendState blend = over_blend;
  WGPUFlags write_mask = WGPUColorWriteMask::All;
};

RenderPipeline create_render_pipeline(const Device& device, WGPUTextureFormat format,
                                      const PipelineRecipe& recipe);

}  // namespace quarn::gpu
