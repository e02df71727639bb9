#pragma once
// The device request of the GPU set-up.

#include "base/result.h"
#include "core/renderer/gpu/gpu_error.h"
#include "core/renderer/gpu/handle.h"

namespace quarn::gpu {

struct DeviceAndQueue {
  Device device;
  Queue queue;
};

// Requests the device and its queue: no label, the default limits, and the one
// feature implicit-device-synchronization, because worker threads upload textures
// through the shared device and queue while the main thread draws. Uncaptured
// errors and the loss of the device are written to the log. Failures are NoDevice
// errors with the message "Failed to create device: {}".
Result<DeviceAndQueue, GpuError> request_device(const Instance& instance, const Adapter& adapter);

}  // namespace quarn::gpu
