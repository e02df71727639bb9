/*
 * Builds the Pipelines bundle for one surface format. Shaders are compiled from the embedded WGSL,
 * then bind group layouts and pipeline layouts are made, then the static, dynamic and fade
 * pipelines, each over the shared quad vertex layout. The quad's vertex and index buffers and the
 * fade sampler complete the bundle. The shader modules, pipeline layouts and texture layout are
 * locals whose handles are dropped when the build returns; only the transform and fade layouts are
 * stored in the bundle.
 */
#include "core/renderer/gpu/pipelines.h"

#include "core/renderer/gpu/bind_group_layouts.h"
#include "core/renderer/gpu/buffers.h"
#include "core/renderer/gpu/pipeline_builder.h"
#include "core/renderer/gpu/quad.h"
#include "core/renderer/gpu/samplers.h"
#include "core/renderer/gpu/shaders.h"

#include <array>
#include <span>

namespace quarn::gpu {
namespace {

// A pipeline over the quad: back faces culled, the over blend, all channels.
RenderPipeline create_quad_pipeline(const Device& device, WGPUTextureFormat format, std::string_view label,
                                    const ShaderModule& shader, const PipelineLayout& layout) {
  // The span points at the single static layout returned by quad_buffer_layout, so it stays valid
  // after this call; the pipeline reads one vertex buffer, in slot 0.
  return create_render_pipeline(device, format,
                                {.label = label,
                                 .shader = shader,
                                 .layout = layout,
                                 .vertex_buffers = std::span(&quad_buffer_layout(), 1),
                                 .cull_mode = WGPUCullMode::Back});
}

// The vertex buffer starts with the whole-window quad and carries CopyDst so write_quad can later
// overwrite its 80 bytes; the index buffer is written once here and has no copy usage.
void add_quad_buffers(const Device& device, Pipelines& pipelines) {
  const Quad quad = whole_window_quad();
  pipelines.vertex_buffer = create_buffer_with_data(device, "Vertex Buffer",
                                                    WGPUBufferUsage::Vertex | WGPUBufferUsage::CopyDst,
                                                    std::as_bytes(std::span(quad)));
  pipelines.index_buffer = create_buffer_with_data(device, "Index Buffer", WGPUBufferUsage::Index,
                                                   std::as_bytes(std::span(quad_indices)));
}

void add_fade_objects(const Device& device, WGPUTextureFormat format, Pipelines& pipelines) {
  ShaderModule shader = create_shader_module(device, "Fade Shader", embedded::fade_shader());
  // Two textures at bindings 0 and 1 and a filtering sampler at binding 2, all read by the
  // fragment stage.
  const std::array digit_entries{texture_entry(0, WGPUShaderStage::Fragment, true),
                                 texture_entry(1, WGPUShaderStage::Fragment, true),
                                 filtering_sampler_entry(2, WGPUShaderStage::Fragment)};
  pipelines.fade_digits_layout = create_bind_group_layout(device, "Fade Digits Layout", digit_entries);
  const std::array uniform_entries{uniform_entry(0, WGPUShaderStage::Fragment, true)};
  pipelines.fade_uniform_layout = create_bind_group_layout(device, "Fade Uniform Layout", uniform_entries);
  // The array order sets the group numbers: the digits layout is group 0 and the uniform layout
  // group 1.
  const std::array groups{pipelines.fade_digits_layout.get(), pipelines.fade_uniform_layout.get()};
  PipelineLayout layout = create_pipeline_layout(device, "Fade Pipeline Layout", groups);
  pipelines.fade_pipeline = create_quad_pipeline(device, format, "Fade Pipeline", shader, layout);
  pipelines.fade_sampler = create_fade_sampler(device);
}

}  // namespace

Pipelines create_pipelines(const Device& device, WGPUTextureFormat surface_format) {
  Pipelines pipelines;
  ShaderModule static_shader = create_shader_module(device, "Static Shader", embedded::static_shader());
  ShaderModule dynamic_shader = create_shader_module(device, "Dynamic Shader", embedded::dynamic_shader());

  BindGroupLayout texture_layout = create_texture_layout(device);
  const std::array transform_entries{uniform_entry(0, WGPUShaderStage::Vertex, true)};
  pipelines.transform_layout = create_bind_group_layout(device, "transform_bind_group_layout", transform_entries);
  const std::array static_groups{texture_layout.get()};
  PipelineLayout static_layout = create_pipeline_layout(device, "Static Pipeline Layout", static_groups);
  // The dynamic layout reuses texture_layout as group 0, so one picture bind group fits both
  // pipelines, and adds the transform at group 1.
  const std::array dynamic_groups{texture_layout.get(), pipelines.transform_layout.get()};
  PipelineLayout dynamic_layout = create_pipeline_layout(device, "Dynamic Pipeline Layout", dynamic_groups);

  pipelines.static_pipeline =
      create_quad_pipeline(device, surface_format, "Static Pipeline", static_shader, static_layout);
  pipelines.dynamic_pipeline =
      create_quad_pipeline(device, surface_format, "Dynamic Pipeline", dynamic_shader, dynamic_layout);
  add_quad_buffers(device, pipelines);
  add_fade_objects(device, surface_format, pipelines);
  return pipelines;
}

}  // namespace quarn::gpu
