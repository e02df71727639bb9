#pragma once
// Where the clock's frames go: the window surface in the program, a texture of their
// own in tests and tools that read the pictures back.

#include "base/result.h"
#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/surface_configuration.h"
#include "core/renderer/svg/loading/loading_target.h"

#include <memory>

namespace quarn {

class FrameTarget {
 public:
  virtual ~FrameTarget() = default;
  // The texture to draw the next frame into, or an error text when there is none.
  virtual Result<gpu::Texture> current_texture() = 0;
  // Shows the frame drawn into the texture of current_texture.
  virtual void present() = 0;
  // Applies the configuration, with its size, to the target.
  virtual Status configure(const gpu::SurfaceConfiguration& configuration) = 0;
};

using SharedFrameTarget = std::shared_ptr<FrameTarget>;

// The window surface, configured with `device`.
SharedFrameTarget surface_frame_target(gpu::Surface surface, gpu::Device device);

// The same target as the loading indicator draws into it.
std::unique_ptr<loading::LoadingTarget> loading_target_of(SharedFrameTarget target);

}  // namespace quarn
