#pragma once
// The failures of the GPU set-up. Their kind tells whether the program can still
// show something without a GPU (no adapter, no surface) or has to stop (a device
// the adapter refused); the message is the finished text for the user.

#include <string>

namespace quarn::gpu {

enum class GpuFailure {
  NoAdapter,  // "Failed to find adapter: {}"
  NoSurface,  // "Failed to create surface: {}"
  NoDevice,   // "Failed to create device: {}"
};

struct GpuError {
  GpuFailure kind = GpuFailure::NoAdapter;
  std::string message;

  // True when the computer simply has no usable GPU for this window.
  bool no_gpu() const { return kind != GpuFailure::NoDevice; }
};

}  // namespace quarn::gpu
