#pragma once
// The badge picture built into the program: a PNG of 804 x 112 pixels, 8-bit RGBA,
// drawn from assets/badge.svg.

#include "base/result.h"
#include "core/svg/raster/geometry.h"
#include "core/svg/raster/pixmap.h"

#include <memory>
#include <string_view>

namespace quarn::embedded {
std::string_view badge_picture();
}  // namespace quarn::embedded

namespace quarn::element {

class BadgePicture {
 public:
  // The embedded picture decoded; the error is the decoder's message.
  static Result<BadgePicture> decode();

  BadgePicture(BadgePicture&&) noexcept;
  BadgePicture& operator=(BadgePicture&&) noexcept;
  ~BadgePicture();

  raster::PixelSize size() const;

  // The picture drawn into a transparent pixmap of width x height pixels, scaled with
  // a bicubic filter; nothing when such a pixmap cannot be made.
  std::optional<raster::Pixmap> scaled(std::uint32_t width, std::uint32_t height) const;

 private:
  struct Surface;
  explicit BadgePicture(std::unique_ptr<Surface> surface);

  std::unique_ptr<Surface> surface_;
};

}  // namespace quarn::element
