#pragma once
// A named stopwatch that writes timing records: every step the time since the previous
// step, and the total since the timer was made.
//
//   Timer timer("Resume");
//   ... make the window ...
//   timer.step("window creation");   // "Resume: window creation took 12.5ms"
//   timer.total();                   // "Resume: total 40ms"

#include "core/view/instant.h"

#include <functional>
#include <string>
#include <string_view>

namespace quarn {

// Where a Timer reads the time; the monotonic clock unless a test gives its own.
using TimerClock = std::function<Instant()>;

class Timer {
 public:
  explicit Timer(std::string label, TimerClock clock = {});

  // Writes the Info record "{label}: {name} took {duration}" (when Info records of the
  // timing target are enabled) with the time since the previous step, or since the
  // start for the first one; the next step is measured from now in any case.
  void step(std::string_view name);

  // Writes the Info record "{label}: total {duration}" with the time since the start.
  void total() const;

 private:
  std::string label_;
  TimerClock clock_;
  Instant start_;
  Instant last_;
};

}  // namespace quarn
