/*
 * Chooses the surface configuration from the surface's capabilities. It reads them, checks that
 * each list has an entry, and picks the first non-sRGB format and the first present and alpha
 * modes.
 */
#include "core/renderer/gpu/surface_configuration.h"

#include "core/renderer/gpu/texture_format.h"

#include <algorithm>

namespace quarn::gpu {
namespace {

Failure<GpuError> unusable_surface(std::string_view reason) {
  return fail_with(GpuError{GpuFailure::NoSurface, fmt::format("Failed to create surface: {}", reason)});
}

// Needs a non-empty list, which the caller checks first. For {BGRA8UnormSrgb, BGRA8Unorm} it
// returns BGRA8Unorm; for {RGBA8UnormSrgb} alone it falls back to that format.
WGPUTextureFormat preferred_format(std::span<const WGPUTextureFormat> formats) {
  auto linear = std::find_if(formats.begin(), formats.end(),
                             [](WGPUTextureFormat format) { return !is_srgb_format(format); });
  return linear != formats.end() ? *linear : formats.front();
}

}  // namespace

Result<SurfaceConfiguration, GpuError> choose_surface_configuration(const SurfaceOffer& offer,
                                                                    std::uint32_t width, std::uint32_t height) {
  if (offer.formats.empty()) return unusable_surface("the surface offers no texture format");
  if (offer.present_modes.empty()) return unusable_surface("the surface offers no present mode");
  if (offer.alpha_modes.empty()) return unusable_surface("the surface offers no alpha mode");
  SurfaceConfiguration configuration;
  configuration.format = preferred_format(offer.formats);
  configuration.width = width;
  configuration.height = height;
  configuration.present_mode = offer.present_modes.front();
  configuration.alpha_mode = offer.alpha_modes.front();
  // CopyDst is added only when the surface lists it among its usages; RenderAttachment is always
  // requested.
  configuration.usage = WGPUTextureUsage::RenderAttachment | (offer.usages & WGPUTextureUsage::CopyDst);
  return configuration;
}

Result<SurfaceConfiguration, GpuError> surface_configuration_for(const Surface& surface, const Adapter& adapter,
                                                                 std::uint32_t width, std::uint32_t height) {
  WGPUSurfaceCapabilities capabilities{};
  if (wgpuSurfaceGetCapabilities(surface.get(), adapter.get(), &capabilities) != WGPUStatus::Success) {
    return unusable_surface("the surface cannot tell what it offers the adapter");
  }
  // These spans point into memory owned by `capabilities`.
  SurfaceOffer offer{{capabilities.formats, capabilities.formatCount},
                     {capabilities.presentModes, capabilities.presentModeCount},
                     {capabilities.alphaModes, capabilities.alphaModeCount},
                     capabilities.usages};
  // The choice copies the values it needs into the configuration, so the capability arrays can be
  // freed right after; freeing them before this call would leave the spans dangling.
  auto configuration = choose_surface_configuration(offer, width, height);
  wgpuSurfaceCapabilitiesFreeMembers(capabilities);
  return configuration;
}

}  // namespace quarn::gpu
