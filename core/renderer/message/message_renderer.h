#pragma once
// The clock renderer of a computer without a usable GPU: a logo and three lines of
// text on black, drawn on the CPU whenever the window gets a new size and copied to
// the window's software surface on every frame.

#include "base/result.h"
#include "core/renderer/message/message_picture.h"
#include "core/renderer/message/software_surface.h"
#include "core/view/clock_renderer.h"
#include "core/view/clock_window.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quarn {

class MessageRenderer final : public ClockRenderer {
 public:
  // Draws nothing until the first resize.
  MessageRenderer(std::unique_ptr<SoftwareSurface> surface, MessageTexts texts, std::string_view logo_png);

  // Copies the picture to the surface and presents it; nothing before a picture was
  // drawn. A failure is the Warn record "Could not show the message: {}".
  void render(const ClockTime& time) override;
  // The same: every frame shows the whole picture.
  void show_again() override;
  // Draws the picture for the new size; a size of 0, the current size or one the
  // surface refuses (Warn "Could not resize the message surface: {}") keeps the last.
  void resize(std::uint32_t width, std::uint32_t height) override;
  std::optional<Instant> next_wake() const override { return std::nullopt; }
  void set_brightness(float) override {}  // the message is never dimmed

  // The picture as 0x00RRGGBB pixels; empty before the first drawing or when the
  // picture for the size could not be made.
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  WindowSize size() const { return {width_, height_}; }

 private:
  std::vector<std::uint32_t> pixels_;
  std::unique_ptr<SoftwareSurface> surface_;
  MessageTexts texts_;
  std::string_view logo_png_;
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
};

// The message's own texts: the title "The screensaver cannot run on this computer" and
// two lines on the missing graphics card.
MessageTexts no_gpu_message();

// A MessageRenderer on the window's software surface, drawn at once for the window's
// size, with the built-in logo. A surface that cannot be made is a Fatal error "Failed
// to create the drawing surface: {}".
Result<std::unique_ptr<MessageRenderer>, RendererError> create_message_renderer(SharedClockWindow window);

}  // namespace quarn
