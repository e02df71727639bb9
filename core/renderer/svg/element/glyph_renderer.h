#pragma once
// A glyph sprite: one frame of a frame set drawn 1:1 into its own rectangle of window
// pixels at a marker, fading from the old frame to the new one when the value changes
// and the placement has a fade.

#include "core/renderer/svg/element/element_renderer.h"
#include "core/renderer/svg/element/layout/fade_clock.h"
#include "core/renderer/svg/element/layout/glyph_fade.h"
#include "core/renderer/svg/element/glyph_set.h"
#include "core/renderer/svg/element/layout/window_rect.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarn::element {

class GlyphRenderer final : public ElementRenderer {
 public:
  Status prepare(const PrepareContext& context) override;
  void update(const gpu::Queue& queue, const ClockTime& time) override;
  void draw(const gpu::RenderPass& pass, const ClockTime& time) override;
  ElementPicture picture() const override;
  bool is_animating() const override { return fade_state_.fading(); }
  bool uses_transform() const override { return false; }

  // The set drawn from; null before the first successful prepare.
  const GlyphSet* glyph_set() const { return glyph_set_.get(); }
  // Where each frame lies in the window.
  std::span<const WindowRect> rects() const { return rects_; }
  // The frame shown; none before the first update.
  std::optional<std::uint32_t> digit() const { return fade_state_.frame(); }
  // Whether the objects a fade draws with exist.
  bool has_fade_objects() const { return static_cast<bool>(fade_pipeline_); }

 private:
  friend Result<std::unique_ptr<GlyphRenderer>> new_glyph_renderer(const ClockElement& element, FadeClock clock);
  GlyphRenderer(ClockElement element, FadeClock clock);

  void make_fade_objects(const PrepareContext& context);
  void write_fade(const gpu::Queue& queue, const FadeStep& step);
  void draw_fade(const gpu::RenderPass& pass, std::uint32_t from, std::uint32_t to);

  ClockElement element_;
  ValueExpression value_;
  std::string prefix_;
  std::string marker_;
  std::optional<FadeDuration> fade_;
  DrawingPoint position_;
  std::vector<WindowRect> rects_;
  std::vector<gpu::Buffer> frame_vertices_;
  GlyphFade fade_state_;  // the frame shown and the fade running
  std::optional<FadeStep> fade_step_;  // the step of the running fade, as last written
  SharedGlyphSet glyph_set_;
  gpu::RenderPipeline fade_pipeline_;
  gpu::Buffer fade_vertices_;
  gpu::Buffer fade_uniform_;
  gpu::BindGroup fade_bind_group_;
  std::uint32_t window_width_ = 0;
  std::uint32_t window_height_ = 0;
  FadeClock clock_;
};

// A glyph renderer for a Sprite with glyphs whose marker is resolved, reading the
// instants of its fades from `clock`. Errors: "GlyphRenderer requires Sprite transform
// with glyphs, got {}", "Marker '{}' of element '{}' was not resolved".
Result<std::unique_ptr<GlyphRenderer>> new_glyph_renderer(const ClockElement& element,
                                                          FadeClock clock = steady_fade_clock());

}  // namespace quarn::element
