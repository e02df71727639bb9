#pragma once
// The host window of the preview, as given on the command line after the switch.

#include "base/result.h"
#include "core/view/clock_window.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace quarn::shell {

// The window id in `text`: white space around it is ignored, then either an optional
// single "+" and one or more decimal digits, within 64 bits, or "0x" or "0X" and one or
// more hexadecimal digits, within 32 bits (the range of an X11 window id). Nothing for
// anything else.
std::optional<std::uint64_t> parse_preview_handle(std::string_view text);

// The host's client size with each side at least 1 pixel.
WindowSize preview_size(WindowSize host);

struct PreviewHost {
  std::uint64_t window = 0;
  WindowSize size;  // at least 1 x 1
  bool operator==(const PreviewHost&) const = default;
};

// The host named by `text` when it is a window id whose client size `client_size`
// can read; nothing otherwise.
std::optional<PreviewHost> find_preview_host(
    std::string_view text, const std::function<Result<WindowSize>(std::uint64_t)>& client_size);

}  // namespace quarn::shell
