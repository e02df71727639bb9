/*
 * Makes the program's two samplers from one clamped template that differs only in label and
 * filter.
 */
#include "core/renderer/gpu/samplers.h"

#include "core/renderer/gpu/text.h"

namespace quarn::gpu {
namespace {

Sampler create_clamped_sampler(const Device& device, WGPUStringView label, WGPUFilterMode filter) {
  WGPUSamplerDescriptor descriptor{};
  descriptor.label = label;
  descriptor.addressModeU = WGPUAddressMode::ClampToEdge;
  descriptor.addressModeV = WGPUAddressMode::ClampToEdge;
  descriptor.addressModeW = WGPUAddressMode::ClampToEdge;
  descriptor.magFilter = filter;
  descriptor.minFilter = filter;
  // The picture textures made in texture_upload have a single mip level, so the mip filter and the
  // level clamp have only that level to pick.
  descriptor.mipmapFilter = WGPUMipmapFilterMode::Nearest;
  descriptor.lodMinClamp = 0.0f;
  descriptor.lodMaxClamp = 32.0f;
  descriptor.compare = WGPUCompareFunction::Undefined;
  descriptor.maxAnisotropy = 1;
  return Sampler::adopt(wgpuDeviceCreateSampler(device.get(), &descriptor));
}

}  // namespace

Sampler create_picture_sampler(const Device& device) {
  // Linear filtering blends neighbouring texels when a picture is drawn at a size other than its
  // own.
  return create_clamped_sampler(device, no_text, WGPUFilterMode::Linear);
}

Sampler create_fade_sampler(const Device& device) {
  // Nearest filtering returns single texel values, unblended.
  return create_clamped_sampler(device, to_wgpu("Fade Sampler"), WGPUFilterMode::Nearest);
}

}  // namespace quarn::gpu
