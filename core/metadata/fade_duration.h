#pragma once
// How long a change of the face fades from the old look to the new one.

#include <chrono>

namespace quarn {

// Whole milliseconds, never negative.
using FadeDuration = std::chrono::milliseconds;

}  // namespace quarn
