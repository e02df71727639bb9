/*
 * Requests a WebGPU device and its queue from an adapter. request_device first checks that the
 * adapter has every required feature, then builds a descriptor whose loss and uncaptured-error
 * callbacks only log. It waits for the asynchronous answer with process_events_until on
 * `instance`, so that has to be the instance that made the adapter. Failures become NoDevice
 * errors through no_device.
 */
#include "core/renderer/gpu/device.h"

#include "base/log.h"
#include "core/renderer/gpu/log_target.h"
#include "core/renderer/gpu/process_events.h"
#include "core/renderer/gpu/text.h"

#include <array>
#include <string>

namespace quarn::gpu {
namespace {

// Implicit device synchronization lets the device be used from more than one thread, which the
// error text in request_device names.
constexpr std::array required_features{WGPUFeatureName::ImplicitDeviceSynchronization};

struct DeviceAnswer {
  bool done = false;
  WGPURequestDeviceStatus status = WGPURequestDeviceStatus::Error;
  Device device;
  std::string message;
};

void on_device(WGPURequestDeviceStatus status, WGPUDevice device, WGPUStringView message, void* userdata,
               void*) {
  // As in on_adapter, every field is written before done, which ends the wait in request_device.
  auto& answer = *static_cast<DeviceAnswer*>(userdata);
  answer.status = status;
  answer.device = Device::adopt(device);
  answer.message = from_wgpu(message);
  answer.done = true;
}

std::string_view error_type_name(WGPUErrorType type) {
  switch (type) {
    case WGPUErrorType::NoError: return "no error";
    case WGPUErrorType::Validation: return "validation";
    case WGPUErrorType::OutOfMemory: return "out of memory";
    case WGPUErrorType::Internal: return "internal";
    case WGPUErrorType::Unknown: return "unknown";
  }
  // A value outside the listed cases falls to "unknown".
  return "unknown";
}

// Uncaptured errors are only logged; nothing is returned to the caller and the device is not
// marked bad.
void on_uncaptured_error(const WGPUDevice*, WGPUErrorType type, WGPUStringView message, void*, void*) {
  log::error(gpu::log_target, "WebGPU error ({}): {}", error_type_name(type), from_wgpu(message));
}

void on_device_lost(const WGPUDevice*, WGPUDeviceLostReason reason, WGPUStringView message, void*, void*) {
  // A device released by the program, or one whose instance went first, is no loss.
  if (reason == WGPUDeviceLostReason::Destroyed || reason == WGPUDeviceLostReason::CallbackCancelled) {
    log::debug(gpu::log_target, "WebGPU device released: {}", from_wgpu(message));
    return;
  }
  // Every other reason is logged as an error; the device is not replaced here.
  log::error(gpu::log_target, "WebGPU device lost: {}", from_wgpu(message));
}

Failure<GpuError> no_device(std::string_view reason) {
  return fail_with(GpuError{GpuFailure::NoDevice, fmt::format("Failed to create device: {}", reason)});
}

WGPUDeviceDescriptor device_descriptor() {
  WGPUDeviceDescriptor descriptor{};
  descriptor.label = no_text;
  descriptor.requiredFeatureCount = required_features.size();
  descriptor.requiredFeatures = required_features.data();
  descriptor.requiredLimits = nullptr;
  descriptor.defaultQueue = {nullptr, no_text};
  // The loss can happen on any thread at any time, not only inside processed events.
  descriptor.deviceLostCallbackInfo = {nullptr, WGPUCallbackMode::AllowSpontaneous, on_device_lost, nullptr,
                                       nullptr};
  descriptor.uncapturedErrorCallbackInfo = {nullptr, on_uncaptured_error, nullptr, nullptr};
  return descriptor;
}

}  // namespace

Result<DeviceAndQueue, GpuError> request_device(const Instance& instance, const Adapter& adapter) {
  for (WGPUFeatureName feature : required_features) {
    // The features are checked before the request, so a missing one fails without any request
    // being made.
    if (!wgpuAdapterHasFeature(adapter.get(), feature)) {
      return no_device("the adapter cannot share its device between threads "
                       "(feature implicit-device-synchronization)");
    }
  }
  WGPUDeviceDescriptor descriptor = device_descriptor();
  DeviceAnswer answer;
  WGPURequestDeviceCallbackInfo callback{nullptr, WGPUCallbackMode::AllowProcessEvents, on_device, &answer,
                                         nullptr};
  wgpuAdapterRequestDevice(adapter.get(), &descriptor, callback);
  process_events_until(instance, answer.done);

  if (answer.status != WGPURequestDeviceStatus::Success || !answer.device) {
    // As with adapters, an empty library message is replaced, so the error always has a reason.
    return no_device(answer.message.empty() ? "the adapter gave no device" : answer.message);
  }
  // The queue is fetched only once the device is known to exist, and both are returned together.
  Queue queue = Queue::adopt(wgpuDeviceGetQueue(answer.device.get()));
  return DeviceAndQueue{std::move(answer.device), std::move(queue)};
}

}  // namespace quarn::gpu
