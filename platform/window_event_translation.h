#pragma once
// SDL's events in the program's own terms. Only events of the loop's windows become
// window events; SDL's other events (text input, audio, ...) are dropped.

#include "core/app/window_event.h"
#include "platform/held_keys.h"
#include "platform/sdl_window.h"

#include <optional>

union SDL_Event;

namespace quarn::platform {

// One a window: it remembers the keys held when the window gained focus.
class WindowEventTranslation {
 public:
  // The window event `event` means for `window`, or none. Exposures come back as
  // redraw requests marked exposed. Focus changes update the keys held and come back
  // as Other.
  std::optional<WindowEvent> translate(const SdlWindow& window, const SDL_Event& event);

 private:
  std::optional<WindowEvent> window_change(const SdlWindow& window, const SDL_Event& event);

  HeldKeys held_keys_;
};

}  // namespace quarn::platform
