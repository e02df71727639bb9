#pragma once
// What an element renderer's draw puts on a frame, as far as telling two frames apart
// goes: the window pixels it may touch, and a state that differs whenever the pixels it
// draws may differ.

#include "core/renderer/svg/element/layout/window_rect.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quarn::element {

struct ElementPicture {
  // The window pixels the draw may touch: none when it draws nothing, the whole
  // window when it may draw anywhere.
  std::optional<WindowRect> rect;
  // Equal in two frames only when the draw puts the same pixels into `rect`.
  std::array<std::uint32_t, 4> state{};
  // The draw may differ in every frame, whatever `state` says.
  bool always_changes = false;

  bool operator==(const ElementPicture&) const = default;
};

// A picture that may differ in every frame and may touch any pixel of a window of
// window_width x window_height.
ElementPicture changing_everywhere(std::uint32_t window_width, std::uint32_t window_height);

// The 32 bits of a float, for a picture's state.
std::uint32_t float_bits(float value);

}  // namespace quarn::element
