#pragma once
// The host window of the preview: another program's X11 window, given by its id, into
// which the clock window is placed as a child.

#include "base/result.h"
#include "core/view/clock_window.h"

#include <cstdint>

namespace quarn::platform {

// The client size of the X11 window `window_id` on the display of DISPLAY. A bad id
// gives an error text ("Cannot read the size of window 0x...: BadWindow ..."), never
// an end of the process.
Result<WindowSize> host_window_size(std::uint64_t window_id);

// Makes `window` a child of `host` at (0, 0) with `size`, on the connection `display`
// (an Xlib Display*). The error names the host and the X error.
Status place_in_host(NativeDisplayHandle display, NativeWindowHandle window, NativeWindowHandle host,
                     WindowSize size);

}  // namespace quarn::platform
