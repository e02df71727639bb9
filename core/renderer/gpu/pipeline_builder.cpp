/*
 * Fills in WebGPU descriptors for shader modules, pipeline layouts and render pipelines, and
 * adopts each created object into an owning handle.
 */
#include "core/renderer/gpu/pipeline_builder.h"

#include "core/renderer/gpu/text.h"

namespace quarn::gpu {

ShaderModule create_shader_module(const Device& device, std::string_view label, std::string_view wgsl) {
  WGPUShaderSourceWGSL source{};
  // The WGSL source is chained into the descriptor through its chain header, whose type tells
  // WebGPU which kind of source follows.
  source.chain = {nullptr, WGPUSType::ShaderSourceWGSL};
  source.code = to_wgpu(wgsl);
  WGPUShaderModuleDescriptor descriptor{&source.chain, to_wgpu(label)};
  return ShaderModule::adopt(wgpuDeviceCreateShaderModule(device.get(), &descriptor));
}

PipelineLayout create_pipeline_layout(const Device& device, std::string_view label,
                                      std::span<const WGPUBindGroupLayout> groups) {
  WGPUPipelineLayoutDescriptor descriptor{nullptr, to_wgpu(label), groups.size(), groups.data(), 0};
  return PipelineLayout::adopt(wgpuDeviceCreatePipelineLayout(device.get(), &descriptor));
}

RenderPipeline create_render_pipeline(const Device& device, WGPUTextureFormat format,
                                      const PipelineRecipe& recipe) {
  // The target keeps a pointer to recipe.blend, and the fragment state keeps one to this local
  // target. Both only need to live through the create call below.
  WGPUColorTargetState target{nullptr, format, &recipe.blend, recipe.write_mask};

  WGPUFragmentState fragment{};
  fragment.module = recipe.shader.get();
  fragment.entryPoint = to_wgpu("fs_main");
  fragment.targetCount = 1;
  fragment.targets = &target;

  WGPURenderPipelineDescriptor descriptor{};
  descriptor.label = to_wgpu(recipe.label);
  descriptor.layout = recipe.layout.get();
  descriptor.vertex.module = recipe.shader.get();
  descriptor.vertex.entryPoint = to_wgpu("vs_main");
  // Pipelines without vertex buffers pass a count of zero, leaving vertex positions to the shader.
  descriptor.vertex.bufferCount = recipe.vertex_buffers.size();
  descriptor.vertex.buffers = recipe.vertex_buffers.data();
  descriptor.primitive = {nullptr, WGPUPrimitiveTopology::TriangleList, WGPUIndexFormat::Undefined,
                          WGPUFrontFace::CCW, recipe.cull_mode, false};
  descriptor.depthStencil = nullptr;
  descriptor.multisample = {nullptr, 1, 0xFFFFFFFF, false};
  descriptor.fragment = &fragment;
  return RenderPipeline::adopt(wgpuDeviceCreateRenderPipeline(device.get(), &descriptor));
}

}  // namespace quarn::gpu
