/*
 * Renders into a plain texture and copies it back to the CPU. create checks the format and size,
 * then makes the texture and its view. read_back records a texture-to-buffer copy with rows padded
 * to 256 bytes, submits it, and blocks until the buffer is mapped. It then strips the padding and
 * reorders BGRA bytes into an RGBA Image.
 */
#include "core/renderer/gpu/offscreen_target.h"

#include "core/renderer/gpu/buffers.h"
#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/process_events.h"
#include "core/renderer/gpu/text.h"
#include "core/renderer/gpu/texture_upload.h"

#include <cstring>
#include <string>

namespace quarn::gpu {
namespace {

// Rows of a texture-to-buffer copy start at multiples of 256 bytes.
constexpr std::uint32_t copy_row_alignment = 256;

bool is_bgra(WGPUTextureFormat format) {
  return format == WGPUTextureFormat::BGRA8Unorm || format == WGPUTextureFormat::BGRA8UnormSrgb;
}

// Only these four formats have 4-byte pixels that copy_rows knows how to reorder.
bool is_readable(WGPUTextureFormat format) {
  return is_bgra(format) || format == WGPUTextureFormat::RGBA8Unorm ||
         format == WGPUTextureFormat::RGBA8UnormSrgb;
}

struct MapAnswer {
  bool done = false;
  WGPUMapAsyncStatus status = WGPUMapAsyncStatus::Error;
  std::string message;
};

// Runs while process_events_until pumps the instance. It only fills the answer on the caller's
// stack, which outlives the wait.
void on_mapped(WGPUMapAsyncStatus status, WGPUStringView message, void* userdata, void*) {
  auto& answer = *static_cast<MapAnswer*>(userdata);
  answer.status = status;
  answer.message = from_wgpu(message);
  answer.done = true;
}

Status map_for_reading(const Instance& instance, const Buffer& buffer, std::size_t size) {
  MapAnswer answer;
  WGPUBufferMapCallbackInfo callback{nullptr, WGPUCallbackMode::AllowProcessEvents, on_mapped, &answer, nullptr};
  // Maps the whole padded size for reading. With this callback mode the callback runs from event
  // processing, hence the wait below.
  wgpuBufferMapAsync(buffer.get(), WGPUMapMode::Read, 0, size, callback);
  process_events_until(instance, answer.done);
  if (answer.status != WGPUMapAsyncStatus::Success) return fail("Cannot read the pixels back: {}", answer.message);
  return {};
}

// Copies row_bytes of each padded row and drops the rest. For BGRA it swaps bytes 0 and 2 of every
// pixel, so B, G, R, A becomes R, G, B, A.
void copy_rows(const std::uint8_t* mapped, std::uint32_t padded_row, bool bgra, Image& image) {
  const std::size_t row_bytes = std::size_t{4} * image.width;
  for (std::uint32_t y = 0; y < image.height; ++y) {
    std::uint8_t* row = image.rgba.data() + y * row_bytes;
    std::memcpy(row, mapped + std::size_t{y} * padded_row, row_bytes);
    if (!bgra) continue;
    for (std::size_t x = 0; x < row_bytes; x += 4) std::swap(row[x], row[x + 2]);
  }
}

}  // namespace

std::array<std::uint8_t, 4> Image::pixel(std::uint32_t x, std::uint32_t y) const {
  // Also answers transparent black when rgba is shorter than width x height x 4, so a hand-made
  // Image is never read past its end.
  if (x >= width || y >= height || rgba.size() < std::size_t{4} * width * height) return {0, 0, 0, 0};
  const std::size_t at = (std::size_t{y} * width + x) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

Result<OffscreenTarget> OffscreenTarget::create(const Device& device, WGPUTextureFormat format, std::uint32_t width,
                                                std::uint32_t height) {
  if (!is_readable(format)) return fail("Cannot draw offscreen into texture format {}", static_cast<int>(format));
  // Zero-sized textures, and sides beyond max_texture_side, are refused before any GPU call.
  if (width == 0 || height == 0 || width > max_texture_side || height > max_texture_side) {
    return fail("Cannot draw offscreen into {}x{} pixels", width, height);
  }
  WGPUTextureDescriptor descriptor{};
  descriptor.label = to_wgpu("Offscreen Target");
  descriptor.usage = WGPUTextureUsage::RenderAttachment | WGPUTextureUsage::CopySrc |
                     WGPUTextureUsage::CopyDst | WGPUTextureUsage::TextureBinding;
  descriptor.dimension = WGPUTextureDimension::Dim2D;
  descriptor.size = {width, height, 1};
  descriptor.format = format;
  descriptor.mipLevelCount = 1;
  descriptor.sampleCount = 1;
  OffscreenTarget target;
  target.texture_ = Texture::adopt(wgpuDeviceCreateTexture(device.get(), &descriptor));
  target.view_ = TextureView::adopt(wgpuTextureCreateView(target.texture_.get(), nullptr));
  target.format_ = format;
  target.width_ = width;
  target.height_ = height;
  return target;
}

Result<Image> OffscreenTarget::read_back(const GpuDevice& gpu) const {
  // Rounds the 4-byte-per-pixel row up to a multiple of 256. Width 100 gives 400 bytes, padded to
  // 512, and the buffer is then 512 x height bytes.
  const std::uint32_t padded_row = (4 * width_ + copy_row_alignment - 1) / copy_row_alignment * copy_row_alignment;
  const std::size_t size = std::size_t{padded_row} * height_;
  Buffer buffer = create_buffer(gpu.device, "Readback Buffer", WGPUBufferUsage::MapRead | WGPUBufferUsage::CopyDst,
                                size);
  CommandEncoder encoder = create_command_encoder(gpu.device, "Readback Encoder");
  WGPUTexelCopyTextureInfo source{texture_.get(), 0, {0, 0, 0}, WGPUTextureAspect::All};
  WGPUTexelCopyBufferInfo destination{{0, padded_row, height_}, buffer.get()};
  WGPUExtent3D extent{width_, height_, 1};
  wgpuCommandEncoderCopyTextureToBuffer(encoder.get(), &source, &destination, &extent);
  submit(gpu.queue, encoder);

  if (auto mapped = map_for_reading(gpu.instance, buffer, size); !mapped) return forward_error(std::move(mapped));
  const auto* bytes = static_cast<const std::uint8_t*>(wgpuBufferGetConstMappedRange(buffer.get(), 0, size));
  // The mapped buffer is unmapped before returning, both on this path and on the success path.
  if (bytes == nullptr) {
    wgpuBufferUnmap(buffer.get());
    return fail("Cannot read the pixels back: the buffer has no mapped range");
  }
  // The image is sized exactly width x height x 4 before copy_rows fills it.
  Image image{width_, height_, std::vector<std::uint8_t>(std::size_t{4} * width_ * height_)};
  copy_rows(bytes, padded_row, is_bgra(format_), image);
  wgpuBufferUnmap(buffer.get());
  return image;
}

}  // namespace quarn::gpu
