#pragma once
// The no-GPU message drawn on the CPU: the logo and the lines on opaque black, as
// 0x00RRGGBB pixels row by row from the top left. A logo that cannot be decoded or a
// text that cannot be laid out is left out with a Warn record.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

struct MessageTexts {
  std::string title;
  std::vector<std::string> lines;
};

// Empty when a picture of width x height cannot be made (too large).
std::vector<std::uint32_t> draw_message_picture(std::uint32_t width, std::uint32_t height,
                                                const MessageTexts& texts, std::string_view logo_png);

}  // namespace quarn
