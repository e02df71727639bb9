// The GPU set up on the clock window: the surface made from the window's native
// handles and configured for its size.

#include "core/renderer/svg/create_svg_renderer.h"

namespace quarn {

RendererError renderer_error_of(const gpu::GpuError& error) {
  return {error.no_gpu() ? RendererErrorKind::NoGpu : RendererErrorKind::Fatal, error.message};
}

Result<FrameGpu, RendererError> set_up_window_gpu(const SharedClockWindow& window, gpu::GpuStartOutcome gpu_start) {
  const NativeDisplayHandle display = window->native_display_handle();
  Result<NativeWindowHandle> handle = window->native_window_handle();
  // The handles are only read here; without them no surface can be made, which the
  // set-up reports after its probe for an adapter.
  const gpu::X11Window x11{display.display, handle.ok() ? handle->window : 0};
  const WindowSize size = window->inner_size();
  Result<gpu::GpuContext, gpu::GpuError> context = gpu::set_up_gpu(x11, size.width, size.height, std::move(gpu_start));
  if (!context.ok()) return fail_with(renderer_error_of(context.error()));
  SharedFrameTarget target = surface_frame_target(context->surface, context->gpu.device);
  return FrameGpu{std::move(context->gpu), std::move(target), context->surface_configuration};
}

}  // namespace quarn
