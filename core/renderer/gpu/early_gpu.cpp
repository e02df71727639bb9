/*
 * Runs the start on a background thread that writes its outcome under the mutex. take() joins that
 * thread, or runs the start inline when none was made, and hands the outcome out once.
 */
#include "core/renderer/gpu/early_gpu.h"

#include <utility>

namespace quarn::gpu {

EarlyGpu::EarlyGpu(Start start) : start_(std::move(start)) {
  try {
    thread_ = std::thread([this] {
      Result<GpuStart, GpuError> outcome = start_();
      const std::lock_guard lock(mutex_);
      outcome_.emplace(std::move(outcome));
    });
  } catch (...) {
    // No thread to be had: take() runs the start itself.
  }
}

EarlyGpu::~EarlyGpu() {
  if (thread_.joinable()) thread_.join();
}

GpuStartOutcome EarlyGpu::take() {
  if (thread_.joinable()) {
    thread_.join();
  } else if (!taken_) {
    outcome_.emplace(start_());
  }
  taken_ = true;
  const std::lock_guard lock(mutex_);
  return std::exchange(outcome_, std::nullopt);
}

}  // namespace quarn::gpu
