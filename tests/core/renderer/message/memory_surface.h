#pragma once
// A software surface in memory, for the message renderer's tests and benchmark: it
// takes any size and shows nothing. A test that checks sizes or presentation wraps
// resize() and present().

#include "core/renderer/message/software_surface.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quarn::testing {

class MemorySurface : public SoftwareSurface {
 public:
  Status resize(std::uint32_t width, std::uint32_t height) override {
    width_ = width;
    height_ = height;
    pixels_.assign(std::size_t{width} * height, 0);
    return {};
  }
  std::uint32_t width() const override { return width_; }
  std::uint32_t height() const override { return height_; }
  std::span<std::uint32_t> buffer() override { return pixels_; }
  Status present() override { return {}; }

 private:
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace quarn::testing
