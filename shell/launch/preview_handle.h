#pragma once
// The host window of the preview, as given on the command line after the switch.

#include "core/view/clock_window.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quarn::shell {

// The window id in `text`: white space around it is ignored, then an optional single
// "+" and one or more decimal digits, within 64 bits. Nothing for anything else.
std::optional<std::uint64_t> parse_preview_handle(std::string_view text);

// The host's client size with each side at least 1 pixel.
WindowSize preview_size(WindowSize host);

}  // namespace quarn::shell
