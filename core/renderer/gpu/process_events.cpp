#include "core/renderer/gpu/process_events.h"

#include <chrono>
#include <thread>

namespace quarn::gpu {

void process_events_until(const Instance& instance, const bool& done) {
  wgpuInstanceProcessEvents(instance.get());
  while (!done) {
    // The GPU is still working; give it the core instead of spinning.
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    wgpuInstanceProcessEvents(instance.get());
  }
}

}  // namespace quarn::gpu
