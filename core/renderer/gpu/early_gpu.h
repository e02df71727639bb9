#pragma once
// start_gpu on a thread of its own, begun when the program starts, so that loading
// the GPU driver and making the device overlap opening the window and reading the
// face. The outcome is taken once, on the thread that sets the window up; taking it
// waits for the thread to end. Releasing an EarlyGpu whose outcome was not taken
// waits for the thread too, then releases what it made.
//
//   EarlyGpu early;               // at program start
//   ...
//   gpu::GpuStartOutcome start = early.take();  // at the set-up

#include "base/result.h"
#include "core/renderer/gpu/gpu_start.h"

#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace quarn::gpu {

class EarlyGpu {
 public:
  using Start = std::function<Result<GpuStart, GpuError>()>;

  // Runs `start` (start_gpu unless a test gives another) on a new thread; when no
  // thread can be started, take() runs it.
  explicit EarlyGpu(Start start = start_gpu);
  EarlyGpu(const EarlyGpu&) = delete;
  EarlyGpu& operator=(const EarlyGpu&) = delete;
  ~EarlyGpu();

  // The outcome, after waiting for the thread; none when it was taken before.
  GpuStartOutcome take();

 private:
  Start start_;
  std::mutex mutex_;
  GpuStartOutcome outcome_;
  bool taken_ = false;
  std::thread thread_;
};

}  // namespace quarn::gpu
