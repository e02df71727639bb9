#pragma once
// The clock a glyph's fade reads its instants from: the steady clock in the program,
// a hand-driven one in tests.

#include <chrono>
#include <functional>

namespace quarn::element {

using FadeInstant = std::chrono::steady_clock::time_point;
using FadeClock = std::function<FadeInstant()>;

// std::chrono::steady_clock::now.
FadeClock steady_fade_clock();

}  // namespace quarn::element
