/*
 * Creates the WebGPU instance, requests an adapter from it and describes the adapter for logs. The
 * request is asynchronous: on_adapter fills an AdapterAnswer on request_adapter's stack, and
 * process_events_until runs the instance's events until the answer's done flag is set, so the
 * answer outlives the callback. Every failure becomes a NoAdapter error through no_adapter.
 */
#include "core/renderer/gpu/adapter.h"

#include "core/renderer/gpu/process_events.h"
#include "core/renderer/gpu/text.h"

namespace quarn::gpu {
namespace {

// Status starts as Error, so only a callback that reports success lets request_adapter go on.
struct AdapterAnswer {
  bool done = false;
  WGPURequestAdapterStatus status = WGPURequestAdapterStatus::Error;
  Adapter adapter;
  std::string message;
};

void on_adapter(WGPURequestAdapterStatus status, WGPUAdapter adapter, WGPUStringView message,
                void* userdata, void*) {
  auto& answer = *static_cast<AdapterAnswer*>(userdata);
  answer.status = status;
  // The handle is kept even when the status is not Success; request_adapter checks both the status
  // and the handle.
  answer.adapter = Adapter::adopt(adapter);
  answer.message = from_wgpu(message);
  // Done is set last, after every field is written, because it ends the wait in request_adapter.
  answer.done = true;
}

Failure<GpuError> no_adapter(std::string_view reason) {
  return fail_with(GpuError{GpuFailure::NoAdapter, fmt::format("Failed to find adapter: {}", reason)});
}

WGPUBackendType backend_of(const Adapter& adapter) {
  WGPUAdapterInfo info{};
  // When the info cannot be read the backend counts as Undefined, which request_adapter does not
  // treat as Null, so such an adapter is kept. The info's members are freed only after a
  // successful read.
  if (wgpuAdapterGetInfo(adapter.get(), &info) != WGPUStatus::Success) return WGPUBackendType::Undefined;
  WGPUBackendType backend = info.backendType;
  wgpuAdapterInfoFreeMembers(info);
  return backend;
}

}  // namespace

Result<Instance, GpuError> create_instance() {
  Instance instance = Instance::adopt(wgpuCreateInstance(nullptr));
  // An instance that cannot be made is reported as NoAdapter too, with its own reason.
  if (!instance) return no_adapter("the WebGPU instance could not be made");
  return instance;
}

Result<Adapter, GpuError> request_adapter(const Instance& instance, const Surface* surface,
                                          WGPUBackendType backend) {
  WGPURequestAdapterOptions options{};
  options.featureLevel = WGPUFeatureLevel::Core;
  options.powerPreference = WGPUPowerPreference::Undefined;
  options.forceFallbackAdapter = false;
  options.backendType = backend;
  // Without a surface the adapter only has to exist; with one it must be able to present to it.
  options.compatibleSurface = surface != nullptr ? surface->get() : nullptr;

  AdapterAnswer answer;
  WGPURequestAdapterCallbackInfo callback{nullptr, WGPUCallbackMode::AllowProcessEvents, on_adapter, &answer,
                                          nullptr};
  wgpuInstanceRequestAdapter(instance.get(), &options, callback);
  process_events_until(instance, answer.done);

  if (answer.status != WGPURequestAdapterStatus::Success || !answer.adapter) {
    // An empty library message is replaced, so the error never ends right after the colon.
    return no_adapter(answer.message.empty() ? "no adapter answered the request" : answer.message);
  }
  if (backend_of(answer.adapter) == WGPUBackendType::Null) {
    return no_adapter("only the Null backend is available, which draws nothing");
  }
  return std::move(answer.adapter);
}

Result<void, GpuError> probe_adapter(const Instance& instance) {
  auto adapter = request_adapter(instance);
  // The adapter is released when this function returns; only success or the error leaves it.
  if (!adapter) return forward_error(std::move(adapter));
  return {};
}

AdapterDescription describe_adapter(const Adapter& adapter) {
  WGPUAdapterInfo info{};
  // When the info cannot be read the description keeps its defaults: an empty name, the Undefined
  // backend and the Unknown type.
  if (wgpuAdapterGetInfo(adapter.get(), &info) != WGPUStatus::Success) return {};
  AdapterDescription description;
  description.name = from_wgpu(info.device);
  // The device name is preferred, and the description text is used only when that name is empty.
  if (description.name.empty()) description.name = from_wgpu(info.description);
  description.backend = info.backendType;
  description.type = info.adapterType;
  wgpuAdapterInfoFreeMembers(info);
  return description;
}

std::string_view backend_name(WGPUBackendType backend) {
  switch (backend) {
    case WGPUBackendType::Undefined: return "Undefined";
    case WGPUBackendType::Null: return "Null";
    case WGPUBackendType::WebGPU: return "WebGPU";
    case WGPUBackendType::D3D11: return "D3D11";
    case WGPUBackendType::D3D12: return "D3D12";
    case WGPUBackendType::Metal: return "Metal";
    case WGPUBackendType::Vulkan: return "Vulkan";
    case WGPUBackendType::OpenGL: return "OpenGL";
    case WGPUBackendType::OpenGLES: return "OpenGLES";
  }
  // A value outside the listed cases, which a C enum can still hold, falls to "Unknown".
  return "Unknown";
}

std::string_view adapter_type_name(WGPUAdapterType type) {
  switch (type) {
    case WGPUAdapterType::DiscreteGPU: return "DiscreteGpu";
    case WGPUAdapterType::IntegratedGPU: return "IntegratedGpu";
    case WGPUAdapterType::CPU: return "Cpu";
    case WGPUAdapterType::Unknown: return "Unknown";
  }
  return "Unknown";
}

}  // namespace quarn::gpu
