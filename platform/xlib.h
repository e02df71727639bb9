#pragma once
// Xlib's headers for the platform layer, without Xlib's macro Status, which would
// replace the program's own Status type in the code that follows.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#undef Status
