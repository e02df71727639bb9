#pragma once
// The clocks the view reads: the monotonic instant that times frames, the system
// clock that places ticks on whole multiples of the interval, and the local wall
// clock whose time the frames show. Tests hand the view clocks of their own.

#include "core/view/instant.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace quarn {

// The local date and time of day as the wall clock shows it.
struct LocalTime {
  std::uint32_t hour = 0;        // 0 to 23
  std::uint32_t minute = 0;      // 0 to 59
  std::uint32_t second = 0;      // 0 to 60 (a leap second)
  std::uint32_t nanosecond = 0;  // may run past 999,999,999 during a leap second
};

class ViewClocks {
 public:
  virtual ~ViewClocks() = default;
  virtual Instant now() const = 0;
  virtual std::chrono::system_clock::time_point system_now() const = 0;
  virtual LocalTime local_now() const = 0;
};

using SharedViewClocks = std::shared_ptr<const ViewClocks>;

// The machine's own clocks: the steady clock, the system clock, and the local time
// of the system clock in the process's time zone.
SharedViewClocks system_view_clocks();

}  // namespace quarn
