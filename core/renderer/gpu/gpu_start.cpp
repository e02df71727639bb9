/*
 * Runs the window-free half of the GPU set-up and compares adapters by their reported identity.
 */
#include "core/renderer/gpu/gpu_start.h"

#include "core/renderer/gpu/adapter.h"

#include <tuple>

namespace quarn::gpu {
namespace {

auto identity_of(const WGPUAdapterInfo& info) {
  return std::tuple(info.vendorID, info.deviceID, info.backendType, info.adapterType);
}

}  // namespace

Result<GpuStart, GpuError> start_gpu() {
  auto instance = create_instance();
  if (!instance) return forward_error(std::move(instance));
  auto adapter = request_adapter(*instance);
  if (!adapter) return forward_error(std::move(adapter));
  auto device = request_device(*instance, *adapter);
  // A refused device is not a failure here: made stays empty and the window's set-up asks again
  // later.
  std::optional<DeviceAndQueue> made;
  if (device) made.emplace(std::move(device).value());
  return GpuStart{std::move(instance).value(), std::move(adapter).value(), std::move(made)};
}

bool same_gpu(const Adapter& one, const Adapter& other) {
  WGPUAdapterInfo first{};
  WGPUAdapterInfo second{};
  // An adapter whose info cannot be read counts as a different GPU; any info already read is freed
  // before returning.
  if (wgpuAdapterGetInfo(one.get(), &first) != WGPUStatus::Success) return false;
  if (wgpuAdapterGetInfo(other.get(), &second) != WGPUStatus::Success) {
    wgpuAdapterInfoFreeMembers(first);
    return false;
  }
  // Strings such as the adapter's name play no part; only the four numeric fields are compared.
  const bool same = identity_of(first) == identity_of(second);
  wgpuAdapterInfoFreeMembers(first);
  wgpuAdapterInfoFreeMembers(second);
  return same;
}

}  // namespace quarn::gpu
