#pragma once
// Opening a connection of one's own to the X server of DISPLAY.

#include "platform/xlib.h"

namespace quarn::platform {

// The connection, or nullptr when the server cannot be reached. A busy server's
// queue of waiting connections may be full for a moment ("Resource temporarily
// unavailable"): a refused connection is tried again a few times.
Display* open_x11_display();

}  // namespace quarn::platform
