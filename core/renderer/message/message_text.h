#pragma once
// The lines of the no-GPU message as an SVG text, laid out by message_layout.

#include "core/renderer/message/message_layout.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

// Replaces "&", "<" and ">" by their entities, so the text shows them literally.
std::string escape_markup(std::string_view text);

// An svg root of width x height with font-family "sans-serif" and text-anchor "middle",
// holding the title (fill #e0e0e0) and the lines (fill #a0a0a0) as text elements, every
// number in its shortest exact decimal form.
std::string message_svg(std::uint32_t width, std::uint32_t height, const MessageLayout& layout,
                        std::string_view title, const std::vector<std::string>& lines);

}  // namespace quarn
