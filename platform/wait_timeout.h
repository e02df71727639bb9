#pragma once
// How long the event loop blocks to wake at an instant: whole milliseconds rounded
// up, so that the loop never wakes before the instant and never spins on a wait of
// less than a millisecond.

#include "core/view/instant.h"

namespace quarn::platform {

// 0 when `until` is not after `now`; at most the largest int.
int wait_timeout_ms(Instant now, Instant until);

}  // namespace quarn::platform
