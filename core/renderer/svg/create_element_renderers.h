#pragma once
// Making and preparing the element renderers of one look: one per drawn element in
// their order, and the badge last.

#include "base/result.h"
#include "core/metadata/clock_element.h"
#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/svg/worker_messages.h"
#include "core/svg/raster/drawing.h"
#include "core/svg/raster/geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace quarn {

// Where the renderers come from: make_element_renderer and make_badge_renderer in
// the program (standard_element_renderers), stand-ins in tests.
struct ElementRendererFactory {
  std::function<Result<element::ElementRendererPtr>(const ClockElement&)> make_element;
  std::function<element::ElementRendererPtr()> make_badge;
};

ElementRendererFactory standard_element_renderers();

// What was made ahead for a preparation on other threads: the style text parsed (a
// Drawing handed to the preparing thread), and glyph frames.
struct ElementRenderersAhead {
  std::optional<Result<raster::Drawing>> drawing;
  element::FrameHandover* frames = nullptr;
};

// The sizes the renderers are prepared for.
struct RendererSizes {
  raster::PixelSize window;
  raster::PixelSize box;
  raster::PixelSize clock;
};

// Parses the style text once ("Failed to parse SVG: {}"), unless `ahead` brings it
// parsed, then makes and prepares the renderer of every element in order with one
// new glyph-set cache, then the badge; glyph sets take their frames from the frames
// ahead when they are there. The first error of making or preparing is the answer,
// unchanged, and what was made so far is released. Writes a Debug record before and
// after each element.
Result<ElementRenderers> create_element_renderers(const gpu::Device& device, const gpu::Queue& queue,
                                                  const gpu::Pipelines& pipelines, std::string_view style_text,
                                                  std::span<const ClockElement> elements, const RendererSizes& sizes,
                                                  const ElementRendererFactory& factory = standard_element_renderers(),
                                                  ElementRenderersAhead ahead = {});

}  // namespace quarn
