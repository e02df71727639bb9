#pragma once
// How many frames a frame set has, and which of them a value shows.

#include "base/result.h"

#include <cstdint>
#include <string_view>

namespace quarn::element {

// The number of frames prefix_0, prefix_1, ... of the face text: every element with an
// id of the prefix, an underscore and digits counts (inside the metadata too), the
// digits read as a number ("digit_3" and "digit_03" are one frame; a number beyond 32
// bits is skipped). Errors: "Failed to parse SVG: {}", "no frames {}_0, {}_1 and on in
// the drawing", "frame {}_{} is missing: frames are numbered from 0 without gaps".
Result<std::uint32_t> sprite_frame_count(std::string_view text, std::string_view prefix);

// The frame a sprite of `frame_count` frames shows for the value of its formula: the
// value cut to a whole number (a negative value or NaN gives 0), at most the last frame.
std::uint32_t sprite_frame(float value, std::size_t frame_count);

}  // namespace quarn::element
