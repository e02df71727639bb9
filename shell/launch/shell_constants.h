#pragma once
// What the program says about itself, and what every clock mode runs with.

#include <cstdint>
#include <string_view>

namespace quarn::shell {

// Names the program's folder in the settings store and titles the settings window.
inline constexpr std::string_view product_name = "Quarn";

// The version the program was built as, "2.9.0-2" for the build 2.9.0.2.
std::string_view product_version();

// The second footer line of the settings window; short enough to stand whole in its
// place in the window's font at every scale.
inline constexpr std::string_view notice_line = "As is, without warranty";

// The name under which desktops list the screensaver.
inline constexpr std::string_view display_name = "Vantrel - Quarn";

// Ticks fall on every whole second.
inline constexpr std::uint64_t update_interval_ms = 1000;

// The face of the screensaver and preview modes.
std::string_view builtin_face();

}  // namespace quarn::shell
