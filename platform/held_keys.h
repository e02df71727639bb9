#pragma once
// Telling keys the user presses from keys that were already held down when the window
// gained focus. On X11 the window library reports such keys as new presses at focus
// gain; they are marked synthetic, as are their repeats, until the key is released.

#include <cstdint>
#include <span>
#include <unordered_set>

namespace quarn::platform {

class HeldKeys {
 public:
  // The window gained focus while the keys set in `pressed` (one entry a scancode,
  // non-zero for a key down) were held.
  void focus_gained(std::span<const std::uint8_t> pressed);
  void focus_lost();

  // Whether the press or release of `scancode` is synthetic; a release ends the key's
  // hold, so that a later press of it is the user's.
  bool is_synthetic(int scancode, bool pressed);

 private:
  std::unordered_set<int> held_;
};

}  // namespace quarn::platform
