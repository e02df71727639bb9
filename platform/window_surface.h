#pragma once
// The software surface of a window, made from its native handles: an X image put to
// the window.

#include "base/result.h"
#include "core/renderer/message/software_surface.h"
#include "core/view/clock_window.h"

#include <memory>

namespace quarn::platform {

// The surface holds the window as long as it lives. Errors: the window's handle
// error, "the window has no X11 display", "the window's visual does not take 24-bit
// RGB pixels".
Result<std::unique_ptr<SoftwareSurface>> create_window_surface(SharedClockWindow window);

}  // namespace quarn::platform
