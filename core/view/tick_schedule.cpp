/*
 * Computes when the clock's next tick falls: the system time as epoch milliseconds, the delay to
 * just past the next interval boundary, and the monotonic instant that far ahead, held at the
 * latest instant.
 */
#include "core/view/tick_schedule.h"

#include <algorithm>
#include <limits>

namespace quarn {

namespace {
// Ticks land this long after a boundary so the shown second has already changed.
constexpr std::uint64_t tick_lateness_ms = 5;
}

unsigned __int128 epoch_milliseconds(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto since_epoch = time.time_since_epoch();
  if (since_epoch < system_clock::duration::zero()) return 0;
  const auto whole_seconds = duration_cast<seconds>(since_epoch);
  const auto nanos = duration_cast<nanoseconds>(since_epoch - whole_seconds);
  // The 128-bit product keeps seconds times 1000 from overflowing.
  return static_cast<unsigned __int128>(whole_seconds.count()) * 1000u +
         static_cast<unsigned __int128>(nanos.count() / 1'000'000);
}

std::uint64_t next_tick_delay_ms(unsigned __int128 epoch_ms, std::uint64_t interval_ms) {
  const std::uint64_t interval = std::max<std::uint64_t>(interval_ms, 1);
  // For epoch_ms 10,250 and interval 1000: 250 into the interval, rest 750, delay 755.
  const auto into_interval = static_cast<std::uint64_t>(epoch_ms % interval);
  const std::uint64_t rest = interval - into_interval;
  const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  // Held at the maximum instead of wrapping when adding 5 would overflow.
  return rest > most - tick_lateness_ms ? most : rest + tick_lateness_ms;
}

Instant add_milliseconds(Instant from, std::uint64_t milliseconds) {
  using Rep = Instant::duration::rep;
  constexpr auto per_ms = std::chrono::duration_cast<Instant::duration>(std::chrono::milliseconds(1)).count();
  const Rep room = (Instant::max() - from).count();
  // Compared in whole milliseconds against the room left, so the multiplication below cannot
  // overflow Rep.
  if (milliseconds > static_cast<std::uint64_t>(room / per_ms)) return Instant::max();
  return from + Instant::duration(static_cast<Rep>(milliseconds) * per_ms);
}

}  // namespace quarn
