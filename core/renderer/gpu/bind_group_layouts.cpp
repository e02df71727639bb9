/*
 * Builds bind group layout entries from a common blank. empty_entry sets the binding and
 * visibility and marks every binding kind as not used, and each maker then turns on just one kind.
 * create_bind_group_layout wraps a span of entries into a layout, and create_texture_layout uses
 * both helpers for the texture-and-sampler group.
 */
#include "core/renderer/gpu/bind_group_layouts.h"

#include "core/renderer/gpu/text.h"

#include <array>

namespace quarn::gpu {
namespace {

WGPUBindGroupLayoutEntry empty_entry(std::uint32_t binding, WGPUFlags visibility) {
  WGPUBindGroupLayoutEntry entry{};
  entry.binding = binding;
  entry.visibility = visibility;
  // An array size of zero means a single binding, not an array.
  entry.bindingArraySize = 0;
  // All four kinds are set to BindingNotUsed explicitly, so once a maker fills in its own kind the
  // entry names exactly one used kind.
  entry.buffer.type = WGPUBufferBindingType::BindingNotUsed;
  entry.sampler.type = WGPUSamplerBindingType::BindingNotUsed;
  entry.texture.sampleType = WGPUTextureSampleType::BindingNotUsed;
  entry.storageTexture.access = WGPUStorageTextureAccess::BindingNotUsed;
  return entry;
}

}  // namespace

WGPUBindGroupLayoutEntry texture_entry(std::uint32_t binding, WGPUFlags visibility, bool filterable) {
  WGPUBindGroupLayoutEntry entry = empty_entry(binding, visibility);
  // An unfilterable float texture may not be paired with a filtering sampler.
  // create_texture_layout pairs its texture with one and so passes true, while the crossfade
  // layout has no sampler and passes false.
  entry.texture.sampleType = filterable ? WGPUTextureSampleType::Float : WGPUTextureSampleType::UnfilterableFloat;
  entry.texture.viewDimension = WGPUTextureViewDimension::View2D;
  entry.texture.multisampled = false;
  return entry;
}

WGPUBindGroupLayoutEntry filtering_sampler_entry(std::uint32_t binding, WGPUFlags visibility) {
  WGPUBindGroupLayoutEntry entry = empty_entry(binding, visibility);
  entry.sampler.type = WGPUSamplerBindingType::Filtering;
  return entry;
}

WGPUBindGroupLayoutEntry uniform_entry(std::uint32_t binding, WGPUFlags visibility, bool dynamic_offset) {
  WGPUBindGroupLayoutEntry entry = empty_entry(binding, visibility);
  entry.buffer.type = WGPUBufferBindingType::Uniform;
  entry.buffer.hasDynamicOffset = dynamic_offset;
  // A minimum size of 0 leaves the size check to draw time, against what the shader declares.
  entry.buffer.minBindingSize = 0;
  return entry;
}

BindGroupLayout create_bind_group_layout(const Device& device, std::string_view label,
                                         std::span<const WGPUBindGroupLayoutEntry> entries) {
  // The count and pointer come from the span, so the layout holds exactly the entries passed; the
  // span only has to live through this call.
  WGPUBindGroupLayoutDescriptor descriptor{nullptr, to_wgpu(label), entries.size(), entries.data()};
  return BindGroupLayout::adopt(wgpuDeviceCreateBindGroupLayout(device.get(), &descriptor));
}

BindGroupLayout create_texture_layout(const Device& device) {
  const std::array entries{texture_entry(0, WGPUShaderStage::Fragment, true),
                           filtering_sampler_entry(1, WGPUShaderStage::Fragment)};
  return create_bind_group_layout(device, "texture_bind_group_layout", entries);
}

}  // namespace quarn::gpu
