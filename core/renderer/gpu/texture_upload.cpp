/*
 * Turns RGBA pictures into textures, each with its view and bind group. Every picture is checked
 * first; then its texture, view and bind group are made, and its pixels are written. A single
 * upload writes its pixels with a queue write. A batch packs pictures into staging buffers mapped
 * at creation, records buffer-to-texture copies on one encoder and submits it once. It falls back
 * to queue writes for a picture too large to stage, or for a run whose buffer cannot be mapped.
 */
#include "core/renderer/gpu/texture_upload.h"

#include "core/renderer/gpu/bind_group_layouts.h"
#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/samplers.h"
#include "core/renderer/gpu/text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quarn::gpu {
namespace {

// For example, a 2x3 picture must come with exactly 24 bytes; a 0x5 or 9000x10 picture is refused
// by the side check before any size is computed.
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
  // CopyDst is needed by both ways of filling the texture, the queue write and the staged copy.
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
  // A queue write takes the tightly packed rows as they are; only buffer copies need the 256-byte
  // row alignment.
  WGPUTexelCopyBufferLayout layout{0, 4 * pixmap.width, pixmap.height};
  WGPUExtent3D size{pixmap.width, pixmap.height, 1};
  wgpuQueueWriteTexture(queue.get(), &destination, pixmap.rgba.data(), pixmap.rgba.size(), &layout, &size);
}

BindGroup create_picture_bind_group(const Device& device, const TextureView& view) {
  BindGroupLayout layout = create_texture_layout(device);
  Sampler sampler = create_picture_sampler(device);
  std::array<WGPUBindGroupEntry, 2> entries{};
  // The entries start zeroed, so the fields each entry does not use stay null; size is set on
  // both.
  for (WGPUBindGroupEntry& entry : entries) entry.size = WGPU_WHOLE_SIZE;
  entries[0].binding = 0;
  entries[0].textureView = view.get();
  entries[1].binding = 1;
  entries[1].sampler = sampler.get();
  WGPUBindGroupDescriptor descriptor{nullptr, to_wgpu("texture_bind_group"), layout.get(), entries.size(),
                                     entries.data()};
  return BindGroup::adopt(wgpuDeviceCreateBindGroup(device.get(), &descriptor));
}

UploadedTexture picture_objects(const Device& device, Texture texture) {
  // The view is made from the texture before the texture is moved into the result.
  TextureView view = TextureView::adopt(wgpuTextureCreateView(texture.get(), nullptr));
  BindGroup bind_group = create_picture_bind_group(device, view);
  return UploadedTexture{std::move(bind_group), std::move(texture), std::move(view)};
}

// Copies from a buffer start at offsets and rows that are multiples of this.
constexpr std::uint64_t copy_alignment = 256;
// The most one staging buffer holds; a picture needing more is written on its own.
constexpr std::uint64_t staging_limit = std::uint64_t{64} << 20;

std::uint64_t aligned_row(const PixmapView& pixmap) {
  // Rounds the packed row up to a multiple of 256: width 100 gives 400 bytes, rounded up to 512.
  return (std::uint64_t{4} * pixmap.width + copy_alignment - 1) / copy_alignment * copy_alignment;
}

// Width 100 and height 10 stage 512 x 10 = 5120 bytes.
std::uint64_t staged_size(const PixmapView& pixmap) { return aligned_row(pixmap) * pixmap.height; }

// Pictures [first, last) staged one after another in a buffer mapped at creation,
// then copied into their textures by `encoder`. False when the buffer cannot be
// mapped (nothing is recorded then).
bool record_staged_copies(const Device& device, const CommandEncoder& encoder, std::span<const PixmapView> pixmaps,
                          std::span<const UploadedTexture> textures, std::uint64_t size) {
  WGPUBufferDescriptor descriptor{nullptr, to_wgpu("Picture Staging Buffer"),
                                  WGPUBufferUsage::MapWrite | WGPUBufferUsage::CopySrc, size, true};
  Buffer staging = Buffer::adopt(wgpuDeviceCreateBuffer(device.get(), &descriptor));
  auto* mapped = static_cast<std::uint8_t*>(wgpuBufferGetMappedRange(staging.get(), 0, size));
  if (mapped == nullptr) return false;
  std::uint64_t offset = 0;
  for (std::size_t i = 0; i < pixmaps.size(); ++i) {
    const PixmapView& pixmap = pixmaps[i];
    const std::size_t row_bytes = std::size_t{4} * pixmap.width;
    for (std::uint32_t row = 0; row < pixmap.height; ++row) {
      // Each row lands at its aligned stride; the padding after it is never copied into the
      // texture, because the copy extent is the picture's width.
      std::memcpy(mapped + offset + row * aligned_row(pixmap), pixmap.rgba.data() + row * row_bytes, row_bytes);
    }
    const WGPUTexelCopyBufferInfo source{
        {offset, static_cast<std::uint32_t>(aligned_row(pixmap)), pixmap.height}, staging.get()};
    const WGPUTexelCopyTextureInfo destination{textures[i].texture.get(), 0, {0, 0, 0}, WGPUTextureAspect::All};
    const WGPUExtent3D extent{pixmap.width, pixmap.height, 1};
    wgpuCommandEncoderCopyBufferToTexture(encoder.get(), &source, &destination, &extent);
    // Every staged size is a multiple of the aligned row, so each picture's offset stays a
    // multiple of 256.
    offset += staged_size(pixmap);
  }
  // Unmapped after all rows are written and before the encoder is submitted.
  wgpuBufferUnmap(staging.get());
  return true;
}

// Writes the pictures' pixels into their textures: runs of pictures through staging
// buffers of at most staging_limit bytes, the rest by a queue write each.
void write_all_pixels(const Device& device, const Queue& queue, std::span<const PixmapView> pixmaps,
                      std::span<const UploadedTexture> textures) {
  // One encoder collects the copies of every staged run and is submitted once, after the loop.
  CommandEncoder encoder = create_command_encoder(device, "Picture Uploads");
  std::size_t first = 0;
  while (first < pixmaps.size()) {
    std::size_t last = first;
    std::uint64_t size = 0;
    // Packs greedily in order: pictures of 40, 30 and 10 MiB give a run of 40 alone, since 40 + 30
    // exceeds 64, then a run of 30 and 10.
    while (last < pixmaps.size() && size + staged_size(pixmaps[last]) <= staging_limit) {
      size += staged_size(pixmaps[last++]);
    }
    // A picture alone above the limit leaves last equal to first, so nothing is staged; an
    // 8192x8192 picture needs 256 MiB and always takes this way.
    const bool staged = last > first && record_staged_copies(device, encoder, pixmaps.subspan(first, last - first),
                                                             textures.subspan(first, last - first), size);
    if (!staged) {
      // Moves on by at least one picture: the oversized one is written alone, while after a failed
      // mapping the whole run is written by queue writes.
      last = std::max(last, first + 1);
      for (std::size_t i = first; i < last; ++i) write_pixels(queue, textures[i].texture, pixmaps[i]);
    }
    first = last;
  }
  submit(queue, encoder);
}

}  // namespace

Result<std::vector<UploadedTexture>> upload_textures(const Device& device, const Queue& queue,
                                                     std::span<const PixmapView> pixmaps,
                                                     std::span<const std::string> labels) {
  if (labels.size() != pixmaps.size()) {
    return fail("Cannot upload {} pictures with {} labels", pixmaps.size(), labels.size());
  }
  for (const PixmapView& pixmap : pixmaps) {
    if (auto checked = check_pixmap(pixmap); !checked) return forward_error(std::move(checked));
  }
  std::vector<UploadedTexture> textures;
  textures.reserve(pixmaps.size());
  for (std::size_t i = 0; i < pixmaps.size(); ++i) {
    // The texture, view and bind group exist before any pixels arrive; write_all_pixels fills the
    // contents below.
    textures.push_back(picture_objects(device, create_picture_texture(device, pixmaps[i], labels[i])));
  }
  write_all_pixels(device, queue, pixmaps, textures);
  return textures;
}

Result<UploadedTexture> upload_texture(const Device& device, const Queue& queue, const PixmapView& pixmap,
                                       std::string_view label) {
  if (auto checked = check_pixmap(pixmap); !checked) return forward_error(std::move(checked));
  Texture texture = create_picture_texture(device, pixmap, label);
  // A single picture skips staging and goes through one queue write.
  write_pixels(queue, texture, pixmap);
  return picture_objects(device, std::move(texture));
}

}  // namespace quarn::gpu
