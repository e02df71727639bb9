#pragma once
// The part of the GPU set-up that needs no window: the instance, the probe for an
// adapter and a device of that adapter. The program runs it on a thread of its own
// (EarlyGpu) while it opens its window and reads its face; the window's set-up then
// takes the device when the adapter compatible with the window's surface is the
// probe's adapter, and asks for one itself otherwise.

#include "base/result.h"
#include "core/renderer/gpu/device.h"
#include "core/renderer/gpu/gpu_error.h"
#include "core/renderer/gpu/handle.h"

#include <optional>

namespace quarn::gpu {

struct GpuStart {
  Instance instance;
  Adapter adapter;  // the probe's adapter
  // None when the adapter refused it: the set-up then asks again, and reports the
  // refusal where it always does, after the surface.
  std::optional<DeviceAndQueue> device;
};

// The instance, the probe (its failure is the answer: "Failed to find adapter: {}")
// and the device request of the probe's adapter.
Result<GpuStart, GpuError> start_gpu();

// What an EarlyGpu gives the window's set-up: none when nothing was started ahead.
using GpuStartOutcome = std::optional<Result<GpuStart, GpuError>>;

// Whether two adapters are one GPU: the same vendor, device, backend and type.
bool same_gpu(const Adapter& one, const Adapter& other);

}  // namespace quarn::gpu
