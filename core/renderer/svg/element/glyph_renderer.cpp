/*
 * Draws one glyph frame for an element. prepare takes a shared glyph set from the cache and gives
 * each frame its own window rectangle and quad buffer. update turns the formula's value into a
 * frame index and advances the fade state, and draw and picture read that state. During a fade,
 * when fade objects exist, one quad over the union of the old and new rectangles is drawn with the
 * fade pipeline, sampling both frames through the set's bind group for that pair and a uniform
 * that update writes.
 */
#include "core/renderer/svg/element/glyph_renderer.h"

#include "core/renderer/gpu/buffers.h"
#include "core/renderer/gpu/uniforms.h"
#include "core/renderer/svg/element/layout/glyph_element.h"
#include "core/renderer/svg/element/layout/sprite_frame_count.h"
#include "core/renderer/svg/element/uniform_bind_group.h"

#include <fmt/format.h>

#include <span>

namespace quarn::element {
namespace {

gpu::Buffer quad_buffer(const PrepareContext& context, std::string_view label, const WindowRect& rect) {
  // Written through the queue's staging ring: a buffer mapped at creation would need
  // a staging buffer of its own, and a set has hundreds of these.
  const gpu::Quad quad = window_rect_quad(rect, context.window_width, context.window_height);
  // CopyDst is needed because the quad is written through the queue rather than by mapping the
  // buffer.
  gpu::Buffer buffer =
      gpu::create_buffer(context.device, label, WGPUBufferUsage::Vertex | WGPUBufferUsage::CopyDst, sizeof(quad));
  wgpuQueueWriteBuffer(context.queue.get(), buffer.get(), 0, quad.data(), sizeof(quad));
  return buffer;
}

// Gives the rectangle as four floats in the order x, y, width, height, the form the fade uniform
// is filled with.
std::array<float, 4> rect_floats(const WindowRect& rect) {
  return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
          static_cast<float>(rect.height)};
}

}  // namespace

// The constructor reads sprite(), its glyphs and its position without checking them; it is only
// reached through new_glyph_renderer, which first checks the placement.
GlyphRenderer::GlyphRenderer(ClockElement element, FadeClock clock)
    : element_(std::move(element)),
      value_(element_.transform.sprite()->value_expr),
      prefix_(element_.transform.sprite()->glyphs->prefix),
      marker_(element_.transform.sprite()->glyphs->marker),
      fade_(element_.transform.sprite()->glyphs->fade),
      position_(*element_.transform.sprite()->glyphs->position),
      fade_state_(fade_),
      clock_(std::move(clock)) {}

Status GlyphRenderer::prepare(const PrepareContext& context) {
  // The set comes from the preparation's cache, so renderers with the same prefix share it.
  auto set = cached_glyph_set(context, prefix_);
  if (!set.ok()) return forward_error(std::move(set));
  const GlyphSetPlace place = (*set)->place();
  // Everything is built into locals, and the only fallible step is cached_glyph_set, so a failure
  // leaves the earlier rectangles, buffers and set in place.
  std::vector<WindowRect> rects;
  std::vector<gpu::Buffer> vertices;
  for (std::size_t i = 0; i < (*set)->frames.size(); ++i) {
    rects.push_back(glyph_rect((*set)->frames[i], position_, place));
    vertices.push_back(quad_buffer(context, fmt::format("{} Glyph {} Vertices", element_.id, i), rects.back()));
  }
  make_fade_objects(context);
  rects_ = std::move(rects);
  frame_vertices_ = std::move(vertices);
  glyph_set_ = std::move(*set);
  window_width_ = context.window_width;
  window_height_ = context.window_height;
  // Any running fade is stopped, because its step indexes the old rectangles and was written for
  // the old window size.
  fade_state_.stop();
  return {};
}

void GlyphRenderer::make_fade_objects(const PrepareContext& context) {
  // Without a fade duration no fade objects are made, so fade_pipeline_ stays empty and draw never
  // takes the fade path.
  if (!fade_) return;
  fade_vertices_ = gpu::create_buffer(context.device, fmt::format("{} Fade Vertices", element_.id),
                                      WGPUBufferUsage::Vertex | WGPUBufferUsage::CopyDst, sizeof(gpu::Quad));
  fade_uniform_ = gpu::create_buffer(context.device, fmt::format("{} Fade Uniform", element_.id),
                                     WGPUBufferUsage::Uniform | WGPUBufferUsage::CopyDst, sizeof(gpu::Fade));
  fade_bind_group_ = uniform_bind_group(context.device, fmt::format("{} Fade", element_.id),
                                        context.pipelines.fade_uniform_layout, fade_uniform_);
  fade_pipeline_ = context.pipelines.fade_pipeline;
}

void GlyphRenderer::update(const gpu::Queue& queue, const ClockTime& time) {
  // Before the first successful prepare the frame count passed to sprite_frame is 0.
  const std::size_t frames = glyph_set_ ? glyph_set_->frames.size() : 0;
  const std::uint32_t digit = sprite_frame(value_.number(time), frames);
  const std::optional<FadeStep> step = fade_state_.update(digit, clock_());
  fade_step_ = step;
  // The bounds check keeps write_fade inside rects_. fade_step_ is stored even when nothing is
  // written, and picture checks it again.
  if (step && fade_pipeline_ && step->from < rects_.size() && step->to < rects_.size()) write_fade(queue, *step);
}

void GlyphRenderer::write_fade(const gpu::Queue& queue, const FadeStep& step) {
  const WindowRect& from = rects_[step.from];
  const WindowRect& to = rects_[step.to];
  const gpu::Fade fade{rect_floats(from), rect_floats(to), step.progress};
  wgpuQueueWriteBuffer(queue.get(), fade_uniform_.get(), 0, &fade, sizeof(fade));
  // For example, a rectangle from (10, 0, 20, 30) to (15, 0, 25, 30) gives a quad over (10, 0, 30,
  // 30), which covers both glyphs.
  const gpu::Quad quad = window_rect_quad(union_rect(from, to), window_width_, window_height_);
  wgpuQueueWriteBuffer(queue.get(), fade_vertices_.get(), 0, quad.data(), sizeof(quad));
}

void GlyphRenderer::draw(const gpu::RenderPass& pass, const ClockTime&) {
  const std::optional<std::uint32_t> digit = fade_state_.frame();
  if (!glyph_set_ || !digit) return;
  // The fade draw replaces the plain draw for this frame and sets its own pipeline.
  if (const std::optional<std::uint32_t> from = fade_state_.fading_from(); from && fade_pipeline_) {
    draw_fade(pass, *from, *digit);
    return;
  }
  if (*digit >= glyph_set_->frames.size() || *digit >= frame_vertices_.size()) return;
  wgpuRenderPassEncoderSetVertexBuffer(pass.get(), 0, frame_vertices_[*digit].get(), 0, WGPU_WHOLE_SIZE);
  wgpuRenderPassEncoderSetBindGroup(pass.get(), 0, glyph_set_->frames[*digit].texture.bind_group.get(), 0, nullptr);
  wgpuRenderPassEncoderDrawIndexed(pass.get(), 6, 1, 0, 0, 0);
}

ElementPicture GlyphRenderer::picture() const {
  const std::optional<std::uint32_t> digit = fade_state_.frame();
  if (!glyph_set_ || !digit) return {};
  if (fade_state_.fading_from() && fade_pipeline_) {
    if (!fade_step_ || fade_step_->from >= rects_.size() || fade_step_->to >= rects_.size()) {
      // A fade with no valid written step reports a change over the whole window.
      return changing_everywhere(window_width_, window_height_);
    }
    const FadeStep& step = *fade_step_;
    // The key holds from, to and the progress bits, with 1 last where a still frame has 0, so each
    // fade step differs both from still frames and from other progresses.
    return {union_rect(rects_[step.from], rects_[step.to]), {step.from, step.to, float_bits(step.progress), 1}};
  }
  if (*digit >= glyph_set_->frames.size() || *digit >= rects_.size()) return {};
  return {rects_[*digit], {*digit, 0, 0, 0}};
}

void GlyphRenderer::draw_fade(const gpu::RenderPass& pass, std::uint32_t from, std::uint32_t to) {
  // When the set has no fade bind groups, or the pair is out of range, this element draws nothing
  // in this frame.
  const gpu::BindGroup* frames = glyph_set_->fade_bind_groups ? glyph_set_->fade_bind_groups->get(from, to) : nullptr;
  if (frames == nullptr) return;
  const std::uint32_t zero = 0;
  wgpuRenderPassEncoderSetPipeline(pass.get(), fade_pipeline_.get());
  wgpuRenderPassEncoderSetVertexBuffer(pass.get(), 0, fade_vertices_.get(), 0, WGPU_WHOLE_SIZE);
  wgpuRenderPassEncoderSetBindGroup(pass.get(), 0, frames->get(), 0, nullptr);
  // The uniform group is bound with one dynamic offset, 0.
  wgpuRenderPassEncoderSetBindGroup(pass.get(), 1, fade_bind_group_.get(), 1, &zero);
  wgpuRenderPassEncoderDrawIndexed(pass.get(), 6, 1, 0, 0, 0);
}

Result<std::unique_ptr<GlyphRenderer>> new_glyph_renderer(const ClockElement& element, FadeClock clock) {
  // The placement is resolved only to surface its error; the value itself is not kept.
  if (auto placement = resolved_glyph_placement(element); !placement.ok()) return forward_error(std::move(placement));
  return std::unique_ptr<GlyphRenderer>(new GlyphRenderer(element, std::move(clock)));
}

}  // namespace quarn::element
