/*
 * Builds and records a dim pass that multiplies the red, green and blue already in the frame by a
 * constant and leaves alpha alone. create_dim_pipeline makes the pipeline and notes whether the
 * surface is sRGB. draw_dim opens a pass of its own, while draw_dim_in adds the same draw to a
 * pass already begun. Both turn the brightness into the blend constant through dim_factor.
 */
#include "core/renderer/gpu/dim_pipeline.h"

#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/pipeline_builder.h"
#include "core/renderer/gpu/shaders.h"
#include "core/renderer/gpu/texture_format.h"

#include <algorithm>
#include <cmath>

namespace quarn::gpu {
namespace {

// Colour: zero x source + blend constant x destination; alpha: the destination's.
constexpr WGPUBlendState dim_blend{
    {WGPUBlendOperation::Add, WGPUBlendFactor::Zero, WGPUBlendFactor::Constant},
    {WGPUBlendOperation::Add, WGPUBlendFactor::Zero, WGPUBlendFactor::One},
};

}  // namespace

DimPipeline create_dim_pipeline(const Device& device, WGPUTextureFormat surface_format) {
  ShaderModule shader = create_shader_module(device, "Dim Shader", embedded::cover_shader());
  PipelineLayout layout = create_pipeline_layout(device, "Dim Pipeline Layout", {});
  DimPipeline dim;
  dim.pipeline = create_render_pipeline(device, surface_format,
                                        {.label = "Dim Pipeline",
                                         .shader = shader,
                                         .layout = layout,
                                         .blend = dim_blend,
                                         .write_mask = WGPUColorWriteMask::Red | WGPUColorWriteMask::Green |
                                                       WGPUColorWriteMask::Blue});
  dim.surface_is_srgb = is_srgb_format(surface_format);
  return dim;
}

float dim_factor(float brightness, bool surface_is_srgb) {
  // A negative brightness clamps to 0, giving black. On an sRGB surface 0.5 becomes 0.5^2.2, about
  // 0.218, which the surface's encoding stores back near half of the stored value it had.
  const float factor = std::max(brightness, 0.0f);
  return surface_is_srgb ? std::pow(factor, 2.2f) : factor;
}

void draw_dim(const DimPipeline& dim, const CommandEncoder& encoder, const TextureView& frame, float brightness) {
  // Written as a negation so that NaN, for which every comparison is false, also skips the pass.
  if (!(brightness < 1.0f)) return;
  RenderPass pass = begin_render_pass(encoder, "Dim Pass", frame);
  draw_dim_in(dim, pass, brightness);
  wgpuRenderPassEncoderEnd(pass.get());
}

void draw_dim_in(const DimPipeline& dim, const RenderPass& pass, float brightness) {
  if (!(brightness < 1.0f)) return;
  const double factor = dim_factor(brightness, dim.surface_is_srgb);
  wgpuRenderPassEncoderSetPipeline(pass.get(), dim.pipeline.get());
  const WGPUColor constant{factor, factor, factor, 1.0};
  wgpuRenderPassEncoderSetBlendConstant(pass.get(), &constant);
  wgpuRenderPassEncoderDraw(pass.get(), 3, 1, 0, 0);
}

}  // namespace quarn::gpu
