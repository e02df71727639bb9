/*
 * Drives WebGPU callbacks to completion on the calling thread by polling the instance, and uses
 * that to block until the queue's submitted work is done.
 */
#include "core/renderer/gpu/process_events.h"

#include <chrono>
#include <thread>

namespace quarn::gpu {
namespace {

struct WorkDoneAnswer {
  bool done = false;
  WGPUQueueWorkDoneStatus status = WGPUQueueWorkDoneStatus::Error;
};

void on_work_done(WGPUQueueWorkDoneStatus status, WGPUStringView, void* userdata, void*) {
  auto& answer = *static_cast<WorkDoneAnswer*>(userdata);
  answer.status = status;
  answer.done = true;
}

}  // namespace

void process_events_until(const Instance& instance, const bool& done) {
  // Polled once before the check, so a callback that is already due ends the wait without any
  // sleep.
  wgpuInstanceProcessEvents(instance.get());
  while (!done) {
    // The GPU is still working; give it the core instead of spinning.
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    wgpuInstanceProcessEvents(instance.get());
  }
}

Status wait_for_queue(const Instance& instance, const Queue& queue) {
  WorkDoneAnswer answer;
  // `answer` lives on this stack and the callback writes into it, so the function must not return
  // before process_events_until has seen done set.
  WGPUQueueWorkDoneCallbackInfo callback{nullptr, WGPUCallbackMode::AllowProcessEvents, on_work_done, &answer,
                                         nullptr};
  wgpuQueueOnSubmittedWorkDone(queue.get(), callback);
  process_events_until(instance, answer.done);
  if (answer.status != WGPUQueueWorkDoneStatus::Success) return fail("The GPU did not finish its work");
  return {};
}

}  // namespace quarn::gpu
