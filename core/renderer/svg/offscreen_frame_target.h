#pragma once
// Frames drawn into a texture instead of a window, for tools and tests that read the
// pictures back. Configuring it for another size makes a new texture of that size.

#include "core/renderer/gpu/offscreen_target.h"
#include "core/renderer/svg/create_svg_renderer.h"
#include "core/renderer/svg/frame_target.h"

#include <cstdint>
#include <memory>

namespace quarn {

class OffscreenFrameTarget final : public FrameTarget {
 public:
  OffscreenFrameTarget(gpu::Device device, gpu::OffscreenTarget target)
      : device_(std::move(device)), target_(std::move(target)) {}

  Result<gpu::Texture> current_texture() override;
  void present() override { ++presented_; }
  Status configure(const gpu::SurfaceConfiguration& configuration) override;

  // The frames presented so far.
  unsigned presented() const { return presented_; }
  // A frame whose texture is refused: the next current_texture fails once.
  void refuse_next_texture() { refuse_next_ = true; }
  // The last frame drawn, read back after the GPU has finished it.
  Result<gpu::Image> read_back(const gpu::GpuDevice& gpu) const { return target_.read_back(gpu); }

 private:
  gpu::Device device_;
  gpu::OffscreenTarget target_;
  unsigned presented_ = 0;
  bool refuse_next_ = false;
};

// The format offscreen frames are drawn in: the one the window surface has here.
inline constexpr WGPUTextureFormat offscreen_frame_format = WGPUTextureFormat::BGRA8Unorm;

// A GPU without a window, drawing width x height frames into `target` (made here and
// also handed back through `made`, so the caller can read the frames).
FrameGpuSetUp offscreen_gpu_set_up(std::uint32_t width, std::uint32_t height,
                                   std::shared_ptr<OffscreenFrameTarget>* made = nullptr);

}  // namespace quarn
