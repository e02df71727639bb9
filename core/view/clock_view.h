#pragma once
// The clock view: makes the renderer of a face (falling back to the no-GPU message),
// holds its preparation, and on every redraw decides whether a frame is due, which
// time it shows and how bright it is, dimming at night with a one-second ramp.

#include "base/result.h"
#include "core/night/night_settings.h"
#include "core/settings/settings.h"
#include "core/view/brightness_ramp.h"
#include "core/view/clock_renderer.h"
#include "core/view/clock_window.h"
#include "core/view/face_source.h"
#include "core/view/renderer_factory.h"
#include "core/view/view_clocks.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quarn {

// What the view is made with besides the face and the window.
struct ViewServices {
  SharedViewClocks clocks;
  SharedRendererFactory renderers;
};

struct ClockView {
  ClockView() = default;
  ClockView(ClockView&&) = default;
  ClockView& operator=(ClockView&&) = default;
  // The renderer goes first, then the preparation.
  ~ClockView();

  // Present while the clock renderer is being prepared: the view is then preparing.
  PendingRendererPtr pending;
  Instant next_tick;
  Instant created_at;
  Instant last_frame;
  BrightnessRamp ramp;
  NightSettings night_settings;
  ClockRendererPtr renderer;
  std::uint64_t update_interval_ms = 1000;
  std::optional<WindowSize> pending_resize;
  float brightness = 1.0f;
  bool first_frame_drawn = false;

  SharedClockWindow window;
  SharedViewClocks clocks;
};

// Makes the view and its renderer. A NoGpu failure shows the message instead (an
// Error record says why); a Fatal one, or a failing message renderer, is returned.
Result<ClockView, RendererError> create_view(const FaceSource& face, const SharedClockWindow& window,
                                             const Settings& settings, std::uint64_t update_interval_ms,
                                             const ViewServices& services);

// Looks at a preparation still running, installs the renderer it delivers, then
// takes a frame step. Fails with the preparation's error text.
Status view_redraw(ClockView& view);

// As view_redraw, for a redraw the window system asked for after it lost the window's
// picture (its first map, an expose): when the step draws no new frame, the renderer
// shows its last one again.
Status view_redraw_exposed(ClockView& view);

// One frame decision and, when a frame is due, one frame. Gives whether it drew one.
bool frame_step(ClockView& view);

// When the view wants its next frame before the next tick: the renderer's wish, or
// 16 ms after the last frame while the brightness moves.
std::optional<Instant> view_next_wake(const ClockView& view);

}  // namespace quarn
