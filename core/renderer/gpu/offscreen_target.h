#pragma once
// Drawing without a window: a texture of a surface format to render into, whose
// pixels can be read back. Used by tests and benchmarks of everything that draws.

#include "base/result.h"
#include "core/renderer/gpu/gpu_context.h"
#include "core/renderer/gpu/handle.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quarn::gpu {

// Pixels read back, always in R, G, B, A byte order, rows top to bottom.
struct Image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;

  // The pixel at (x, y); transparent black outside the image.
  std::array<std::uint8_t, 4> pixel(std::uint32_t x, std::uint32_t y) const;
};

class OffscreenTarget {
 public:
  // A width x height texture of `format` (an 8-bit RGBA or BGRA format, sRGB or
  // not), usable as render attachment, copy source and destination and texture binding.
  static Result<OffscreenTarget> create(const Device& device, WGPUTextureFormat format, std::uint32_t width,
                                        std::uint32_t height);

  const Texture& texture() const { return texture_; }
  const TextureView& view() const { return view_; }
  WGPUTextureFormat format() const { return format_; }
  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }

  // Copies the texture into a buffer after everything submitted so far, waits for
  // the GPU and answers the pixels.
  Result<Image> read_back(const GpuDevice& gpu) const;

 private:
  Texture texture_;
  TextureView view_;
  WGPUTextureFormat format_ = WGPUTextureFormat::Undefined;
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
};

}  // namespace quarn::gpu
