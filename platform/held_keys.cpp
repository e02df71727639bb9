/*
 * Records the scancodes held at focus gain, so that their presses and repeats count as synthetic
 * until each key is released.
 */
#include "platform/held_keys.h"

namespace quarn::platform {

void HeldKeys::focus_gained(std::span<const std::uint8_t> pressed) {
  // Replaces the held set instead of adding to it.
  held_.clear();
  for (std::size_t scancode = 0; scancode < pressed.size(); ++scancode) {
    if (pressed[scancode] != 0) held_.insert(static_cast<int>(scancode));
  }
}

void HeldKeys::focus_lost() { held_.clear(); }

bool HeldKeys::is_synthetic(int scancode, bool pressed) {
  if (pressed) return held_.contains(scancode);
  // Releases are never synthetic; erasing a key not held does nothing.
  held_.erase(scancode);
  return false;
}

}  // namespace quarn::platform
