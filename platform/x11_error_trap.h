#pragma once
// Catching the errors of X requests instead of letting Xlib end the process. While a
// trap lives, the X errors its thread receives, on any of that thread's connections,
// are recorded rather than handled by the previous handler; sync() waits for the
// server's answers and gives the first error. Errors received meanwhile by threads
// without a trap go to the handler that was set before the traps. Keep a trap short:
// the handler it sets is the whole process's.

#include "platform/xlib.h"

#include <optional>
#include <string>

namespace quarn::platform {

// While it lives, X errors outside a trap are written as Warn records instead of
// ending the process, as Xlib's own handler (and SDL's, which calls it) would: a
// preview window dies with its host, and requests on it then fail.
class X11ErrorLogging {
 public:
  X11ErrorLogging();
  ~X11ErrorLogging();
  X11ErrorLogging(const X11ErrorLogging&) = delete;
  X11ErrorLogging& operator=(const X11ErrorLogging&) = delete;

 private:
  XErrorHandler previous_;
};

class X11ErrorTrap {
 public:
  explicit X11ErrorTrap(Display* display);
  ~X11ErrorTrap();
  X11ErrorTrap(const X11ErrorTrap&) = delete;
  X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

  // Waits until the server has handled every request sent so far; the text of the
  // first error recorded since the trap was set, such as "BadWindow (invalid Window
  // parameter)".
  std::optional<std::string> sync();

 private:
  Display* display_;
  X11ErrorTrap* outer_;
};

}  // namespace quarn::platform
