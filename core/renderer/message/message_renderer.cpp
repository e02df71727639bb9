/*
 * Shows the no-GPU message through a software surface. resize redraws the whole picture on the CPU
 * into pixels_, and each render or show_again copies those pixels into the surface's buffer and
 * presents them. create_message_renderer builds the surface from the window, then draws once at
 * the window's current size so the first frame already has a picture.
 */
#include "core/renderer/message/message_renderer.h"

#include "assets/message_logo.h"
#include "base/log.h"
#include "core/renderer/message/log_target.h"
#include "platform/window_surface.h"

#include <algorithm>
#include <utility>

namespace quarn {

MessageRenderer::MessageRenderer(std::unique_ptr<SoftwareSurface> surface, MessageTexts texts,
                                 std::string_view logo_png)
    : surface_(std::move(surface)), texts_(std::move(texts)), logo_png_(logo_png) {}

void MessageRenderer::resize(std::uint32_t width, std::uint32_t height) {
  // Zero sides and repeated resizes to the size already drawn are skipped, so the CPU drawing runs
  // only for a new size.
  if (width == 0 || height == 0 || (width == width_ && height == height_)) return;
  // The surface is asked to resize only when its own size differs, for example not when it already
  // has the window's size after creation.
  if (width != surface_->width() || height != surface_->height()) {
    if (Status resized = surface_->resize(width, height); !resized.ok()) {
      log::warn(message_log_target, "Could not resize the message surface: {}", resized.error().message);
      return;
    }
  }
  // The size is recorded only after the surface accepted it, so a refused size leaves the old
  // picture and the old recorded size together.
  width_ = width;
  height_ = height;
  pixels_ = draw_message_picture(width, height, texts_, logo_png_);
}

void MessageRenderer::render(const ClockTime&) {
  if (pixels_.empty()) return;
  std::span<std::uint32_t> buffer = surface_->buffer();
  // A buffer whose length differs from the picture's, for example after the surface changed size
  // elsewhere, is not written to, since the copy would not fit.
  if (buffer.size() != pixels_.size()) {
    log::warn(message_log_target, "Could not show the message: the surface holds {} pixels, the picture {}",
              buffer.size(), pixels_.size());
    return;
  }
  std::copy(pixels_.begin(), pixels_.end(), buffer.begin());
  if (Status shown = surface_->present(); !shown.ok()) {
    log::warn(message_log_target, "Could not show the message: {}", shown.error().message);
  }
}

void MessageRenderer::show_again() { render(ClockTime{}); }

MessageTexts no_gpu_message() {
  return MessageTexts{"The screensaver cannot run on this computer",
                      {"No graphics card is available through Vulkan, Metal or Direct3D 12.",
                       "This is usual in a virtual machine."}};
}

Result<std::unique_ptr<MessageRenderer>, RendererError> create_message_renderer(SharedClockWindow window) {
  if (!window) {
    return fail_with(RendererError{RendererErrorKind::Fatal, "Failed to create the drawing surface: there is no window"});
  }
  // The size is read before the window is moved into the surface factory, because the window is
  // not used afterwards.
  const WindowSize size = window->inner_size();
  Result<std::unique_ptr<SoftwareSurface>> surface = platform::create_window_surface(std::move(window));
  if (!surface.ok()) {
    return fail_with(RendererError{RendererErrorKind::Fatal,
                                   "Failed to create the drawing surface: " + surface.error().message});
  }
  auto renderer = std::make_unique<MessageRenderer>(std::move(surface).value(), no_gpu_message(), message_logo_png());
  renderer->resize(size.width, size.height);
  return renderer;
}

}  // namespace quarn
