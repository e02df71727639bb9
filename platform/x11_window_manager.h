#pragma once
// Whether a window manager looks after the windows of an X11 screen.

#include "core/view/clock_window.h"

namespace quarn::platform {

// Whether a window manager runs on the default screen of `display` (an Xlib
// Display*): one that manages a screen owns its WM_S<screen> selection.
bool window_manager_runs(NativeDisplayHandle display);

}  // namespace quarn::platform
