/*
 * Checks that Timer logs each step's time since the previous step (or since construction for the
 * first step) and a total since construction. These go at info level to the timing target, with
 * durations printed as 12.5ms, 1.2s or 0ns.
 */
#include "core/view/timer.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "core/view/log_target.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace quarn {
namespace {

using namespace std::chrono_literals;

// A clock that stands still until the test moves it.
struct ManualClock {
  Instant now{};
  TimerClock source() {
    // The lambda captures this and reads now on each call, so the ManualClock must outlive the
    // Timer.
    return [this] { return now; };
  }
};

std::vector<std::string> timing_messages(const log::LogCapture& capture) {
  std::vector<std::string> messages;
  for (const log::Record& record : capture.records(timing_log_target)) {
    EXPECT_EQ(record.level, log::Level::info);
    messages.push_back(record.message);
  }
  return messages;
}

TEST(Timer, StepsRunFromThePreviousStepAndTheTotalFromTheStart) {
  log::LogCapture capture;
  ManualClock clock;
  Timer timer("Startup", clock.source());
  clock.now += 12500us;
  timer.step("window creation");
  clock.now += 1200ms;
  timer.step("renderer setup");
  timer.step("nothing");
  clock.now += 3ms;
  // The total spans every step: 12.5 ms + 1200 ms + 3 ms = 1215.5 ms, printed as 1.2155s.
  timer.total();
  EXPECT_EQ(timing_messages(capture), (std::vector<std::string>{
                                          "Startup: window creation took 12.5ms",
                                          "Startup: renderer setup took 1.2s",
                                          "Startup: nothing took 0ns",
                                          "Startup: total 1.2155s",
                                      }));
}

TEST(Timer, AStepNotWrittenStillRestartsTheMeasure) {
  ManualClock clock;
  Timer timer("Resize", clock.source());
  clock.now += 5s;
  {
    // Without a capture only errors are written: this step writes nothing.
    timer.step("quiet");
  }
  log::LogCapture capture;
  // The 5 s before the quiet step are not counted again, so only the 44 ms show.
  clock.now += 44ms;
  timer.step("layers");
  EXPECT_EQ(timing_messages(capture), (std::vector<std::string>{"Resize: layers took 44ms"}));
}

}  // namespace
}  // namespace quarn
