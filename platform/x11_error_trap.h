#pragma once
// Catching the errors of X requests instead of letting Xlib end the process. While a
// trap lives, X errors of every connection are recorded rather than handled by the
// previous handler; sync() waits for the server's answers and gives the first error.
// Used on the main thread only.

#include "platform/xlib.h"

#include <optional>
#include <string>

namespace quarn::platform {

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
  XErrorHandler previous_;
  X11ErrorTrap* outer_;
};

}  // namespace quarn::platform
