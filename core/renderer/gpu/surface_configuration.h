#pragma once
// How the window surface is configured: chosen once from what the surface offers
// the adapter, then kept and applied again with a new size on every resize.

#include "base/result.h"
#include "core/renderer/gpu/gpu_error.h"
#include "core/renderer/gpu/handle.h"

#include <cstdint>
#include <span>

namespace quarn::gpu {

struct SurfaceConfiguration {
  WGPUFlags usage = WGPUTextureUsage::RenderAttachment;
  WGPUTextureFormat format = WGPUTextureFormat::Undefined;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  WGPUPresentMode present_mode = WGPUPresentMode::Fifo;
  WGPUCompositeAlphaMode alpha_mode = WGPUCompositeAlphaMode::Auto;
  // Wished for, but not passed on: the C API of this implementation has no field
  // for it and keeps its own frame latency.
  std::uint32_t desired_maximum_frame_latency = 2;
};

// What the surface offers an adapter, first choice first.
struct SurfaceOffer {
  std::span<const WGPUTextureFormat> formats;
  std::span<const WGPUPresentMode> present_modes;
  std::span<const WGPUCompositeAlphaMode> alpha_modes;
  WGPUFlags usages = WGPUTextureUsage::RenderAttachment;  // what its textures may be used for
};

// The configuration for a window of width x height: the first format that is not
// an sRGB format (the first format when all are), the first present mode and the
// first alpha mode, used as a render attachment and, when the surface allows it, as the
// destination of copies (the renderer copies its frames in), with no extra view formats.
// An empty list gives a NoSurface error.
Result<SurfaceConfiguration, GpuError> choose_surface_configuration(const SurfaceOffer& offer,
                                                                    std::uint32_t width, std::uint32_t height);

// Reads what `surface` offers `adapter` and chooses from it as above.
Result<SurfaceConfiguration, GpuError> surface_configuration_for(const Surface& surface, const Adapter& adapter,
                                                                 std::uint32_t width, std::uint32_t height);

}  // namespace quarn::gpu
