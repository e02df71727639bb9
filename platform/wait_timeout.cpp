/*
 * Turns the span from now to a wake instant into a wait in whole milliseconds, capped at the
 * largest int.
 */
#include "platform/wait_timeout.h"

#include <chrono>
#include <limits>

namespace quarn::platform {

int wait_timeout_ms(Instant now, Instant until) {
  if (until <= now) return 0;
  // Rounded up: 1.2 ms left gives 2, so the wait never ends early.
  const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
  constexpr auto largest = std::numeric_limits<int>::max();
  return remaining >= largest ? largest : static_cast<int>(remaining);
}

}  // namespace quarn::platform
