#include "core/renderer/gpu/texture_upload.h"

#include "core/renderer/gpu/bind_group_layouts.h"
#include "core/renderer/gpu/samplers.h"
#include "core/renderer/gpu/text.h"

#include <array>

namespace quarn::gpu {
namespace {

Status check_pixmap(const PixmapView& pixmap) {
  if (pixmap.width == 0 || pixmap.height == 0 || pixmap.width > max_texture_side ||
      pixmap.height > max_texture_side) {
    return fail("Cannot upload a picture of {}x{} pixels: each side must be 1 to {}", pixmap.width,
                pixmap.height, max_texture_side);
  }
  // Both sides are at most 2^13, so the product cannot overflow.
  const std::size_t expected = std::size_t{4} * pixmap.width * pixmap.height;
  if (pixmap.rgba.size() != expected) {
    return fail("Cannot upload a picture of {}x{} pixels from {} bytes: it needs {}", pixmap.width,
                pixmap.height, pixmap.rgba.size(), expected);
  }
  return {};
}

Texture create_picture_texture(const Device& device, const PixmapView& pixmap, std::string_view label) {
  WGPUTextureDescriptor descriptor{};
  descriptor.label = to_wgpu(label);
  descriptor.usage = WGPUTextureUsage::TextureBinding | WGPUTextureUsage::CopyDst;
  descriptor.dimension = WGPUTextureDimension::Dim2D;
  descriptor.size = {pixmap.width, pixmap.height, 1};
  descriptor.format = WGPUTextureFormat::RGBA8Unorm;
  descriptor.mipLevelCount = 1;
  descriptor.sampleCount = 1;
  descriptor.viewFormatCount = 0;
  descriptor.viewFormats = nullptr;
  return Texture::adopt(wgpuDeviceCreateTexture(device.get(), &descriptor));
}

void write_pixels(const Queue& queue, const Texture& texture, const PixmapView& pixmap) {
  WGPUTexelCopyTextureInfo destination{texture.get(), 0, {0, 0, 0}, WGPUTextureAspect::All};
  WGPUTexelCopyBufferLayout layout{0, 4 * pixmap.width, pixmap.height};
  WGPUExtent3D size{pixmap.width, pixmap.height, 1};
  wgpuQueueWriteTexture(queue.get(), &destination, pixmap.rgba.data(), pixmap.rgba.size(), &layout, &size);
}

BindGroup create_picture_bind_group(const Device& device, const TextureView& view) {
  BindGroupLayout layout = create_texture_layout(device);
  Sampler sampler = create_picture_sampler(device);
  std::array<WGPUBindGroupEntry, 2> entries{};
  for (WGPUBindGroupEntry& entry : entries) entry.size = WGPU_WHOLE_SIZE;
  entries[0].binding = 0;
  entries[0].textureView = view.get();
  entries[1].binding = 1;
  entries[1].sampler = sampler.get();
  WGPUBindGroupDescriptor descriptor{nullptr, to_wgpu("texture_bind_group"), layout.get(), entries.size(),
                                     entries.data()};
  return BindGroup::adopt(wgpuDeviceCreateBindGroup(device.get(), &descriptor));
}

}  // namespace

Result<UploadedTexture> upload_texture(const Device& device, const Queue& queue, const PixmapView& pixmap,
                                       std::string_view label) {
  if (auto checked = check_pixmap(pixmap); !checked) return fail_with(checked.error());
  Texture texture = create_picture_texture(device, pixmap, label);
  write_pixels(queue, texture, pixmap);
  TextureView view = TextureView::adopt(wgpuTextureCreateView(texture.get(), nullptr));
  BindGroup bind_group = create_picture_bind_group(device, view);
  return UploadedTexture{std::move(bind_group), std::move(texture), std::move(view)};
}

}  // namespace quarn::gpu
