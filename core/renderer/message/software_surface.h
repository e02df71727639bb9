#pragma once
// A window surface drawn on the CPU: a buffer of 0x00RRGGBB pixels, row by row from
// the top left, that present() shows in the window.

#include "base/result.h"

#include <cstdint>
#include <span>

namespace quarn {

class SoftwareSurface {
 public:
  virtual ~SoftwareSurface() = default;
  // Gives the buffer width x height pixels (black); the error says why the size is
  // refused, and the surface keeps its size then.
  virtual Status resize(std::uint32_t width, std::uint32_t height) = 0;
  virtual std::uint32_t width() const = 0;
  virtual std::uint32_t height() const = 0;
  // width() x height() pixels.
  virtual std::span<std::uint32_t> buffer() = 0;
  // Shows the buffer in the window.
  virtual Status present() = 0;
};

}  // namespace quarn
