/*
 * Implements Timer: each step logs the time since the previous mark and moves the mark to now;
 * total logs the time since construction. Both write only when Info records of the timing target
 * are enabled.
 */
#include "core/view/timer.h"

#include "base/duration_text.h"
#include "base/log.h"
#include "core/view/log_target.h"

#include <utility>

namespace quarn {
namespace {

bool timing_records_enabled() { return log::enabled(timing_log_target, log::Level::info); }

}  // namespace

Timer::Timer(std::string label, TimerClock clock)
    : label_(std::move(label)),
      clock_(clock ? std::move(clock) : TimerClock([] { return std::chrono::steady_clock::now(); })),
      start_(clock_()),
      last_(start_) {}

void Timer::step(std::string_view name) {
  const Instant now = clock_();
  if (timing_records_enabled()) {
    log::info(timing_log_target, "{}: {} took {}", label_, name, duration_text(now - last_));
  }
  // Moved even when records are off, so each step measures only its own stage.
  last_ = now;
}

void Timer::total() const {
  if (!timing_records_enabled()) return;
  log::info(timing_log_target, "{}: total {}", label_, duration_text(clock_() - start_));
}

}  // namespace quarn
