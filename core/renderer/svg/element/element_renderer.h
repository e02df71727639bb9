#pragma once
// The element renderers: one per drawn clock element, and the badge last. Each makes
// its GPU objects in `prepare` (on a worker thread, or on the main thread at a
// resize), turns the frame's time into what it shows in `update` and records its draw
// into the clock render pass in `draw` (both on the main thread).

#include "base/result.h"
#include "core/metadata/clock_element.h"
#include "core/metadata/formula/clock_time.h"
#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/svg/element/layout/element_picture.h"
#include "core/renderer/svg/element/layout/fade_clock.h"
#include "core/renderer/svg/element/glyph_frame_work.h"
#include "core/svg/raster/drawing.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace quarn::element {

class GlyphSetCache;

// What every `prepare` receives; it lives for one call and borrows everything.
struct PrepareContext {
  const gpu::Device& device;
  const gpu::Queue& queue;
  const gpu::Pipelines& pipelines;
  std::string_view style_text;     // the recoloured face text the renderers draw from
  const raster::Drawing& drawing;  // that text, parsed once
  GlyphSetCache& glyph_cache;      // new and empty for each preparation
  std::uint32_t window_width = 0;
  std::uint32_t window_height = 0;
  std::uint32_t box_width = 0;  // the part of the window the clock may take
  std::uint32_t box_height = 0;
  std::uint32_t clock_width = 0;  // the drawing fitted into the box
  std::uint32_t clock_height = 0;
  // The frames of glyph sets rasterised ahead for these sizes, by frame id; a frame
  // that is not there is rasterised when its set is built.
  FrameHandover* frames_ahead = nullptr;
};

class ElementRenderer {
 public:
  virtual ~ElementRenderer() = default;

  // Makes the GPU objects for the context's window and clock size, replacing what an
  // earlier call made; on failure the renderer keeps what it had.
  virtual Status prepare(const PrepareContext& context) = 0;
  // Evaluates the element's formula at `time` and writes what the draw needs.
  virtual void update(const gpu::Queue& queue, const ClockTime& time) = 0;
  // Records the draw; the caller has set the pipeline (dynamic when uses_transform())
  // and bound the clock quad at vertex slot 0 with its index buffer.
  virtual void draw(const gpu::RenderPass& pass, const ClockTime& time) = 0;
  // What the draw puts on the frame after the last update: a frame draws the element
  // again only where this changed.
  virtual ElementPicture picture() const = 0;
  // The element needs a frame every 16 ms.
  virtual bool is_animating() const = 0;
  // The element is drawn with the dynamic (turning) pipeline.
  virtual bool uses_transform() const = 0;
};

using ElementRendererPtr = std::unique_ptr<ElementRenderer>;

// The renderer of a clock element: turning for Rotate, a sprite for a Sprite without
// glyphs, a glyph renderer for one with glyphs. Nothing is drawn or uploaded yet.
Result<ElementRendererPtr> make_element_renderer(const ClockElement& element);
// The same, the glyph fades reading their instants from `clock`.
Result<ElementRendererPtr> make_element_renderer(const ClockElement& element, FadeClock clock);

// The badge under the clock, always the last element renderer.
ElementRendererPtr make_badge_renderer();

}  // namespace quarn::element
