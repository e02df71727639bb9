/*
 * Implements a frame target over the window surface, and adapts a shared frame target for the
 * loading indicator. The surface target passes each call to the gpu surface functions and
 * configures with the device it was built with. The loading adapter shares ownership of the target
 * and passes on only current_texture and present, so the indicator cannot reconfigure it.
 */
#include "core/renderer/svg/frame_target.h"

#include "core/renderer/gpu/surface.h"

namespace quarn {
namespace {

class SurfaceFrameTarget final : public FrameTarget {
 public:
  SurfaceFrameTarget(gpu::Surface surface, gpu::Device device)
      : surface_(std::move(surface)), device_(std::move(device)) {}
  Result<gpu::Texture> current_texture() override { return gpu::current_surface_texture(surface_); }
  void present() override { gpu::present(surface_); }
  Status configure(const gpu::SurfaceConfiguration& configuration) override {
    return gpu::configure_surface(surface_, device_, configuration);
  }

 private:
  gpu::Surface surface_;
  gpu::Device device_;
};

class SharedLoadingTarget final : public loading::LoadingTarget {
 public:
  explicit SharedLoadingTarget(SharedFrameTarget target) : target_(std::move(target)) {}
  Result<gpu::Texture> current_texture() override { return target_->current_texture(); }
  void present() override { target_->present(); }

 private:
  SharedFrameTarget target_;
};

}  // namespace

SharedFrameTarget surface_frame_target(gpu::Surface surface, gpu::Device device) {
  return std::make_shared<SurfaceFrameTarget>(std::move(surface), std::move(device));
}

std::unique_ptr<loading::LoadingTarget> loading_target_of(SharedFrameTarget target) {
  return std::make_unique<SharedLoadingTarget>(std::move(target));
}

}  // namespace quarn
