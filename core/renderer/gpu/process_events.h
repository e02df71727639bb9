#pragma once
// The blocking executor of the program: WebGPU requests are made with callbacks in
// AllowProcessEvents mode, which run only inside wgpuInstanceProcessEvents on the
// calling thread, and this loop drives them until the one awaited has answered.

#include "base/result.h"
#include "core/renderer/gpu/handle.h"

namespace quarn::gpu {

// Processes the instance's events until `done` has been set by a callback.
void process_events_until(const Instance& instance, const bool& done);

// Waits until the GPU has finished everything submitted to the queue so far.
Status wait_for_queue(const Instance& instance, const Queue& queue);

}  // namespace quarn::gpu
