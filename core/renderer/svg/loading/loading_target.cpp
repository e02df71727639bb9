/*
 * Adapts a gpu::Surface to LoadingTarget by forwarding texture requests and present calls to the
 * surface functions; surface_target is the only way to make one outside this file.
 */
#include "core/renderer/svg/loading/loading_target.h"

#include "core/renderer/gpu/surface.h"

namespace quarn::loading {
namespace {

class SurfaceTarget final : public LoadingTarget {
 public:
  explicit SurfaceTarget(gpu::Surface surface) : surface_(std::move(surface)) {}
  Result<gpu::Texture> current_texture() override { return gpu::current_surface_texture(surface_); }
  void present() override { gpu::present(surface_); }

 private:
  gpu::Surface surface_;
};

}  // namespace

std::unique_ptr<LoadingTarget> surface_target(gpu::Surface surface) {
  return std::make_unique<SurfaceTarget>(std::move(surface));
}

}  // namespace quarn::loading
