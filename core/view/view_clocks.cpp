/*
 * Provides the process-wide ViewClocks backed by the machine: the steady clock, the system clock,
 * and the local time of day taken from the realtime clock.
 */
#include "core/view/view_clocks.h"

#include <ctime>

namespace quarn {
namespace {

class SystemViewClocks final : public ViewClocks {
 public:
  Instant now() const override { return std::chrono::steady_clock::now(); }

  std::chrono::system_clock::time_point system_now() const override {
    return std::chrono::system_clock::now();
  }

  LocalTime local_now() const override {
    timespec moment{};
    clock_gettime(CLOCK_REALTIME, &moment);
    std::tm fields{};
    // Only the seconds go through localtime_r in the process time zone; the nanoseconds pass
    // through unchanged.
    localtime_r(&moment.tv_sec, &fields);
    return {static_cast<std::uint32_t>(fields.tm_hour), static_cast<std::uint32_t>(fields.tm_min),
            static_cast<std::uint32_t>(fields.tm_sec), static_cast<std::uint32_t>(moment.tv_nsec)};
  }
};

}  // namespace

SharedViewClocks system_view_clocks() {
  // Made on the first call; every caller gets the same shared object.
  static const SharedViewClocks clocks = std::make_shared<SystemViewClocks>();
  return clocks;
}

}  // namespace quarn
