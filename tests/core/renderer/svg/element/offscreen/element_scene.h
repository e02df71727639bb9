#pragma once
// Test support: a drawing prepared for element renderers on the test GPU, and a frame
// of them drawn offscreen as the clock renderer draws it.

#include "core/renderer/svg/element/element_renderer.h"
#include "core/renderer/svg/element/glyph_set_cache.h"
#include "tests/core/renderer/gpu/offscreen/drawing.h"

#include <memory>
#include <span>
#include <string>

namespace quarn::element::testing {

using gpu::testing::Pixel;

// An SVG text of width x height units holding `body`.
std::string svg(int width, int height, const std::string& body);

// A drawing filling a window of window_width x window_height, with the clock box and
// the clock as given (all equal unless said otherwise).
class ElementScene {
 public:
  ElementScene(const gpu::GpuDevice& gpu, std::string text, std::uint32_t window_width, std::uint32_t window_height);

  PrepareContext context() const;
  PrepareContext context(std::uint32_t box_width, std::uint32_t box_height, std::uint32_t clock_width,
                         std::uint32_t clock_height) const;
  GlyphSetCache& cache() { return *cache_; }
  const gpu::Pipelines& pipelines() const { return pipelines_; }

  // Updates every renderer at `time` and draws them over a transparent window, the
  // clock quad covering the clock size of the last context.
  gpu::Image draw(std::span<ElementRenderer* const> renderers, ClockTime time = {});

 private:
  const gpu::GpuDevice& gpu_;
  std::string text_;
  std::unique_ptr<raster::Drawing> drawing_;
  gpu::Pipelines pipelines_;
  std::unique_ptr<GlyphSetCache> cache_ = std::make_unique<GlyphSetCache>();
  std::uint32_t window_width_;
  std::uint32_t window_height_;
  mutable std::uint32_t clock_width_;
  mutable std::uint32_t clock_height_;
};

ValueExpression formula(std::string_view text);

// A glyph sprite of `prefix` at `position`.
ClockElement glyph_element(std::string id, std::string_view value, std::string prefix, DrawingPoint position,
                           std::optional<FadeDuration> fade = std::nullopt);

}  // namespace quarn::element::testing
