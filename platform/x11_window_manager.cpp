/*
 * Tells whether a window manager runs by asking whether the WM_S selection of the default screen
 * has an owner.
 */
#include "platform/x11_window_manager.h"

#include "platform/xlib.h"

#include <fmt/format.h>

#include <string>

namespace quarn::platform {

bool window_manager_runs(NativeDisplayHandle display) {
  auto* x = static_cast<Display*>(display.display);
  if (x == nullptr) return false;
  // Screen 0 gives "WM_S0".
  const std::string selection = fmt::format("WM_S{}", DefaultScreen(x));
  const Atom atom = XInternAtom(x, selection.c_str(), False);
  return atom != None && XGetSelectionOwner(x, atom) != None;
}

}  // namespace quarn::platform
