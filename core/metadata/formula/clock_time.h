#pragma once
// The time of day a frame shows, at which the face's formulas are evaluated.

#include <cstdint>

namespace quarn {

struct ClockTime {
  std::uint32_t hour = 0;         // 0 to 23
  std::uint32_t minute = 0;       // 0 to 59
  std::uint32_t second = 0;       // 0 to 59
  std::uint32_t millisecond = 0;  // 0 to 999
  bool operator==(const ClockTime&) const = default;
};

}  // namespace quarn
