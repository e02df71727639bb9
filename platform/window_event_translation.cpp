/*
 * Maps SDL events to window events for one window, dropping events whose SDL window id (or, for
 * raw X events, X11 window id) is another window's. translate dispatches on the event type and
 * hands window changes to window_change. window_change also feeds focus changes into HeldKeys,
 * whose record then decides the second field of later Keyboard events. Cursor positions are scaled
 * from SDL's units into pixels.
 */
#include "platform/window_event_translation.h"

#include "platform/xlib.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <span>

namespace quarn::platform {

std::optional<WindowEvent> WindowEventTranslation::translate(const SdlWindow& window, const SDL_Event& event) {
  using namespace window_event;
  const std::uint32_t id = window.sdl_id();
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.windowID != id) return std::nullopt;
      return window_change(window, event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.windowID != id) return std::nullopt;
      const bool pressed = event.type == SDL_KEYDOWN;
      // The second field comes from HeldKeys, asked with the key's scancode and whether it went
      // down or up.
      return Keyboard{pressed, held_keys_.is_synthetic(event.key.keysym.scancode, pressed)};
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.windowID != id) return std::nullopt;
      const double scale = window.pixels_per_unit();
      // At 2 pixels per unit, a motion at (10, 5) becomes (20.0, 10.0).
      return CursorMoved{event.motion.x * scale, event.motion.y * scale};
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.windowID != id) return std::nullopt;
      return MouseWheel{};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.windowID != id) return std::nullopt;
      return MouseButton{event.type == SDL_MOUSEBUTTONDOWN};
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      if (event.tfinger.windowID != id) return std::nullopt;
      return Touch{};
    case SDL_SYSWMEVENT: {
      const XEvent& raw = event.syswm.msg->msg.x11.event;
      // Raw X events carry no SDL id, so the window is matched by its X11 id, and only
      // DestroyNotify becomes an event.
      if (raw.type == DestroyNotify && raw.xdestroywindow.window == window.x11_id()) return Destroyed{};
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

std::optional<WindowEvent> WindowEventTranslation::window_change(const SdlWindow& window, const SDL_Event& event) {
  using namespace window_event;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      const WindowSize size = window.size_in_pixels();
      return Resized{size.width, size.height};
    }
    case SDL_WINDOWEVENT_CLOSE: return CloseRequested{};
    case SDL_WINDOWEVENT_EXPOSED: return RedrawRequested{true};
    case SDL_WINDOWEVENT_FOCUS_GAINED: {
      int count = 0;
      // SDL's keyboard state array, count entries long and indexed by scancode, as it stands when
      // focus returns.
      const Uint8* state = SDL_GetKeyboardState(&count);
      held_keys_.focus_gained(std::span<const std::uint8_t>(state, static_cast<std::size_t>(count)));
      return Other{};
    }
    case SDL_WINDOWEVENT_FOCUS_LOST: held_keys_.focus_lost(); return Other{};
    default: return Other{};
  }
}

}  // namespace quarn::platform
