#pragma once
// The WebGPU instance and the adapter requests of the GPU set-up.

#include "base/result.h"
#include "core/renderer/gpu/gpu_error.h"
#include "core/renderer/gpu/handle.h"

#include <string>
#include <string_view>

namespace quarn::gpu {

// The instance over every backend of the implementation, with its default options.
Result<Instance, GpuError> create_instance();

// Requests an adapter with no power preference and no forced fallback adapter,
// compatible with `surface` when one is given, of any backend unless `backend`
// names one. An adapter of the Null backend draws nothing and counts as no adapter
// at all. Failures are NoAdapter errors with the message "Failed to find adapter: {}".
Result<Adapter, GpuError> request_adapter(const Instance& instance, const Surface* surface = nullptr,
                                          WGPUBackendType backend = WGPUBackendType::Undefined);

// Proves that a GPU is there: requests an adapter without a surface and releases it.
Result<void, GpuError> probe_adapter(const Instance& instance);

struct AdapterDescription {
  std::string name;
  WGPUBackendType backend = WGPUBackendType::Undefined;
  WGPUAdapterType type = WGPUAdapterType::Unknown;
};

AdapterDescription describe_adapter(const Adapter& adapter);

// The debug names of backends and adapter types, such as "Vulkan" and "Cpu".
std::string_view backend_name(WGPUBackendType backend);
std::string_view adapter_type_name(WGPUAdapterType type);

// The step name under which the set-up is timed: the implementation's name and "init".
inline constexpr std::string_view implementation_init_step = "Dawn init";

}  // namespace quarn::gpu
