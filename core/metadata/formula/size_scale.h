#pragma once
// The clock's size at a time, from the face's size formula.

#include "core/metadata/clock_metadata.h"
#include "core/metadata/formula/clock_time.h"

#include <optional>

namespace quarn {

// The scale the renderer takes when the face gives none.
inline constexpr float default_size_scale = 0.9F;

// The size formula's percentage at `time` (a number, or a text that reads as one),
// clamped to 10..100, as a factor: 150 gives 1, 5 gives 0.1. No size formula, a
// failure, another kind of value and a percentage that is not a number give nothing.
std::optional<float> size_scale(const ClockMetadata& metadata, ClockTime time);

}  // namespace quarn
