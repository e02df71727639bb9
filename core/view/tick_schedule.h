#pragma once
// Where the clock's ticks fall: 5 ms after every whole multiple of the update
// interval since the UNIX epoch, so that every tick shows a freshly changed second.

#include "core/view/instant.h"

#include <chrono>
#include <cstdint>

namespace quarn {

// Milliseconds since the UNIX epoch: whole seconds times 1000 plus the whole
// milliseconds of the nanoseconds; 0 for a time before the epoch.
unsigned __int128 epoch_milliseconds(std::chrono::system_clock::time_point time);

// How many milliseconds from now the next tick lies, for a clock reading
// `epoch_ms`: the rest of the current interval plus 5 ms, between 5 and interval + 5.
// An interval of 0 counts as 1.
std::uint64_t next_tick_delay_ms(unsigned __int128 epoch_ms, std::uint64_t interval_ms);

// `from` + `milliseconds`, held at the latest representable instant.
Instant add_milliseconds(Instant from, std::uint64_t milliseconds);

}  // namespace quarn
