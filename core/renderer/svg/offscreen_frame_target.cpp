/*
 * A FrameTarget backed by an offscreen texture. current_texture hands out that texture, failing
 * once after refuse_next_texture, and present only counts. configure replaces the texture when the
 * size changes. offscreen_gpu_set_up returns a function that builds a headless GPU and such a
 * target, with a surface configuration that matches it.
 */
#include "core/renderer/svg/offscreen_frame_target.h"

namespace quarn {

Result<gpu::Texture> OffscreenFrameTarget::current_texture() {
  // The flag is cleared before failing, so exactly one call fails per refusal.
  if (refuse_next_) {
    refuse_next_ = false;
    return fail("No surface texture: refused");
  }
  return target_.texture();
}

Status OffscreenFrameTarget::configure(const gpu::SurfaceConfiguration& configuration) {
  // Only width and height are compared, so a configuration of the same size keeps the existing
  // texture.
  if (configuration.width == target_.width() && configuration.height == target_.height()) return {};
  Result<gpu::OffscreenTarget> target =
      gpu::OffscreenTarget::create(device_, configuration.format, configuration.width, configuration.height);
  // On failure the old texture stays in place and the error is returned.
  if (!target.ok()) return forward_error(std::move(target));
  target_ = std::move(target).value();
  return {};
}

FrameGpuSetUp offscreen_gpu_set_up(std::uint32_t width, std::uint32_t height,
                                   std::shared_ptr<OffscreenFrameTarget>* made) {
  // Nothing runs until the returned function is called, so a non-null `made` must still point at
  // live storage then.
  return [width, height, made]() -> Result<FrameGpu, RendererError> {
    Result<gpu::GpuDevice, gpu::GpuError> gpu = gpu::set_up_headless_gpu();
    if (!gpu.ok()) return fail_with(renderer_error_of(gpu.error()));
    Result<gpu::OffscreenTarget> texture =
        gpu::OffscreenTarget::create(gpu->device, offscreen_frame_format, width, height);
    // A failure to make the texture is reported as Fatal.
    if (!texture.ok()) return fail_with(RendererError{RendererErrorKind::Fatal, texture.error().message});
    auto target = std::make_shared<OffscreenFrameTarget>(gpu->device, std::move(texture).value());
    if (made != nullptr) *made = target;
    gpu::SurfaceConfiguration config;
    config.format = offscreen_frame_format;
    config.usage = WGPUTextureUsage::RenderAttachment | WGPUTextureUsage::CopyDst;
    config.width = width;
    config.height = height;
    return FrameGpu{std::move(gpu).value(), std::move(target), config};
  };
}

}  // namespace quarn
