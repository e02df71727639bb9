/*
 * Makes a pipeline whose blend writes the blend constant over the target, and records its draw
 * with the chosen colour as that constant.
 */
#include "core/renderer/gpu/fill_pipeline.h"

#include "core/renderer/gpu/pipeline_builder.h"
#include "core/renderer/gpu/shaders.h"

namespace quarn::gpu {
namespace {

// The shader's white times the blend constant; nothing of what lies under it.
constexpr WGPUBlendComponent fill_component{WGPUBlendOperation::Add, WGPUBlendFactor::Constant,
                                            WGPUBlendFactor::Zero};
// Colour and alpha alike take constant times source plus zero times destination. A fill of {0.2,
// 0.4, 0.6, 1} therefore leaves exactly those values, whatever was there before.
constexpr WGPUBlendState fill_blend{fill_component, fill_component};

}  // namespace

FillPipeline create_fill_pipeline(const Device& device, WGPUTextureFormat surface_format) {
  ShaderModule shader = create_shader_module(device, "Fill Shader", embedded::cover_shader());
  PipelineLayout layout = create_pipeline_layout(device, "Fill Pipeline Layout", {});
  return {create_render_pipeline(device, surface_format,
                                 {.label = "Fill Pipeline", .shader = shader, .layout = layout, .blend = fill_blend})};
}

void draw_fill(const FillPipeline& fill, const RenderPass& pass, const WGPUColor& colour) {
  wgpuRenderPassEncoderSetPipeline(pass.get(), fill.pipeline.get());
  wgpuRenderPassEncoderSetBlendConstant(pass.get(), &colour);
  // Three vertices, one instance and no vertex buffer: the pipeline's shader supplies the
  // positions.
  wgpuRenderPassEncoderDraw(pass.get(), 3, 1, 0, 0);
}

}  // namespace quarn::gpu
