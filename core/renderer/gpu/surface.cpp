/*
 * Creates the window surface from X11 handles, configures it, and fetches and presents one texture
 * per frame. Inputs that cannot work are rejected before the WebGPU call, and frame statuses are
 * put into words for the error text.
 */
#include "core/renderer/gpu/surface.h"

#include "core/renderer/gpu/text.h"

namespace quarn::gpu {
namespace {

Failure<GpuError> no_surface(std::string_view reason) {
  return fail_with(GpuError{GpuFailure::NoSurface, fmt::format("Failed to create surface: {}", reason)});
}

// Gives words for each listed status; a value outside the switch falls through to the generic text
// after it.
std::string_view status_text(WGPUSurfaceGetCurrentTextureStatus status) {
  switch (status) {
    case WGPUSurfaceGetCurrentTextureStatus::SuccessOptimal: return "optimal";
    case WGPUSurfaceGetCurrentTextureStatus::SuccessSuboptimal: return "suboptimal";
    case WGPUSurfaceGetCurrentTextureStatus::Timeout: return "the surface timed out";
    case WGPUSurfaceGetCurrentTextureStatus::Outdated: return "the surface is outdated";
    case WGPUSurfaceGetCurrentTextureStatus::Lost: return "the surface is lost";
    case WGPUSurfaceGetCurrentTextureStatus::Error: return "the surface failed";
  }
  return "the surface gave an unknown status";
}

}  // namespace

Result<Surface, GpuError> create_surface(const Instance& instance, const X11Window& window) {
  // A null display or a window id of 0 is refused here rather than handed to the implementation.
  if (window.display == nullptr) return no_surface("the window has no X11 display");
  if (window.window == 0) return no_surface("the window has no X11 window id");
  WGPUSurfaceSourceXlibWindow source{};
  // The sType tells the implementation that the chained struct is an Xlib window source.
  source.chain = {nullptr, WGPUSType::SurfaceSourceXlibWindow};
  source.display = window.display;
  source.window = window.window;
  WGPUSurfaceDescriptor descriptor{&source.chain, no_text};
  Surface surface = Surface::adopt(wgpuInstanceCreateSurface(instance.get(), &descriptor));
  // A null surface from the implementation becomes a NoSurface error.
  if (!surface) return no_surface("the WebGPU implementation refused the X11 window");
  return surface;
}

Status configure_surface(const Surface& surface, const Device& device, const SurfaceConfiguration& configuration) {
  if (configuration.width == 0 || configuration.height == 0) {
    return fail("Cannot configure the surface for a size of {}x{}", configuration.width, configuration.height);
  }
  WGPUSurfaceConfiguration native{};
  native.device = device.get();
  native.format = configuration.format;
  native.usage = configuration.usage;
  native.width = configuration.width;
  native.height = configuration.height;
  native.viewFormatCount = 0;
  native.viewFormats = nullptr;
  native.alphaMode = configuration.alpha_mode;
  native.presentMode = configuration.present_mode;
  wgpuSurfaceConfigure(surface.get(), &native);
  return {};
}

Result<Texture> current_surface_texture(const Surface& surface) {
  WGPUSurfaceTexture frame{};
  wgpuSurfaceGetCurrentTexture(surface.get(), &frame);
  // Adopted before the status check, so the handle owns the texture on every path, including the
  // failing ones.
  Texture texture = Texture::adopt(frame.texture);
  // Both success statuses count as usable, so a suboptimal frame is still drawn; any other status,
  // or a null texture, gives an error.
  bool usable = frame.status == WGPUSurfaceGetCurrentTextureStatus::SuccessOptimal ||
                frame.status == WGPUSurfaceGetCurrentTextureStatus::SuccessSuboptimal;
  if (!usable || !texture) return fail("No surface texture: {}", status_text(frame.status));
  return texture;
}

void present(const Surface& surface) { wgpuSurfacePresent(surface.get()); }

}  // namespace quarn::gpu
