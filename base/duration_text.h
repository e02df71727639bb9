#pragma once
// The text form of a duration: a decimal number with its unit, as 12.5ms, 1.5s, 44ms,
// 3µs or 120ns; the unit is the largest of s, ms, µs and ns under which the whole
// part is at least 1, and the fraction carries every digit it needs and no more.

#include <chrono>
#include <string>

namespace quarn {

std::string duration_text(std::chrono::nanoseconds duration);

}  // namespace quarn
