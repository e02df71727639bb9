#pragma once
// Where the loading frames go: the window surface in the program, a texture of
// their own in tests.

#include "base/result.h"
#include "core/renderer/gpu/handle.h"

#include <memory>

namespace quarn::loading {

class LoadingTarget {
 public:
  virtual ~LoadingTarget() = default;
  // The texture to draw the next frame into, or an error text when there is none.
  virtual Result<gpu::Texture> current_texture() = 0;
  // Shows the frame drawn into the texture of current_texture.
  virtual void present() = 0;
};

// The window surface as a target; it shares the surface with the renderer.
std::unique_ptr<LoadingTarget> surface_target(gpu::Surface surface);

}  // namespace quarn::loading
