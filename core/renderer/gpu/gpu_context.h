#pragma once
// The GPU set-up of the program: instance, adapter, device and queue, and for a
// window its surface, configured for the window's size.

#include "base/result.h"
#include "core/renderer/gpu/gpu_error.h"
#include "core/renderer/gpu/gpu_start.h"
#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/surface.h"
#include "core/renderer/gpu/surface_configuration.h"

#include <cstdint>
#include <optional>

namespace quarn::gpu {

struct GpuDevice {
  Instance instance;
  Adapter adapter;
  Device device;
  Queue queue;
};

struct GpuContext {
  GpuDevice gpu;
  Surface surface;
  SurfaceConfiguration surface_configuration;
};

// Sets up the GPU for a window of width x height physical pixels, in this order:
// the instance; a probe for any adapter, released at once, so that no surface is
// made on a computer without a GPU; the surface; the adapter compatible with it
// (the Info record "GPU adapter: {} ({}, {})" with its name, backend and type,
// written to the log target of renderer creation); the device and queue; the
// surface configuration, applied. What was made is released again when a step
// fails. Whoever owns the window keeps it alive as long as the surface.
//
// With `start` (the outcome of start_gpu, made ahead of the window) its instance and
// probe are used, and its device when the adapter compatible with the surface is
// the probe's GPU; its failure is the answer, as the probe's would be.
Result<GpuContext, GpuError> set_up_gpu(const X11Window& window, std::uint32_t width, std::uint32_t height,
                                        GpuStartOutcome start = std::nullopt);

// The same without a window, for drawing into textures only.
Result<GpuDevice, GpuError> set_up_headless_gpu();

}  // namespace quarn::gpu
