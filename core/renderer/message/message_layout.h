#pragma once
// Where the no-GPU message puts its logo and its lines in a window of a given size,
// in 32-bit floats: the logo's lower edge on the horizontal centre line, the title
// below it, the further lines below the title, all centred across.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarn {

struct MessageLayout {
  float logo_side = 0;  // a fifth of the window's smaller side
  float logo_left = 0;
  float logo_top = 0;
  float center_x = 0;  // every line is centred on it
  float title_size = 0;
  float title_baseline = 0;
  float line_size = 0;
  std::vector<float> line_baselines;  // one a further line, top to bottom
};

MessageLayout message_layout(std::uint32_t width, std::uint32_t height, std::size_t line_count);

// The scale that shrinks a text block `ink_width` wide to at most 90 % of the window's
// width, never enlarging it: 1 for a block without ink.
float message_fit_scale(float ink_width, std::uint32_t window_width);

}  // namespace quarn
