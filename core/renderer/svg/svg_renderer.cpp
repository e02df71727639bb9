/*
 * Drives each frame of the SVG clock. First, render ends a finished crossfade and takes in or
 * starts worker results. It then updates every element renderer and draws, either straight onto
 * the surface texture or into the kept offscreen frame, which is then copied to the surface. The
 * kept frame is made lazily and made again when the surface size or format changes; if it cannot
 * be made, every later frame is drawn whole. damage_ picks the rectangles of the kept frame that
 * are redrawn, and several steps mark the whole window for the next frame.
 */
#include "core/renderer/svg/svg_renderer.h"

#include "base/log.h"
#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/quad.h"
#include "core/renderer/svg/draw_clock.h"
#include "core/renderer/svg/log_target.h"

#include <algorithm>

namespace quarn {
namespace {

// Spacing of frames while something moves: next_wake adds it to the instant of the last frame.
constexpr auto frame_interval = std::chrono::milliseconds(16);

}  // namespace

// An empty clock falls back to the steady clock, and a factory without make_element falls back to
// the standard renderers. Both the worker start and the last frame begin at construction.
SvgRenderer::SvgRenderer(SvgRendererStart start)
    : style_text_(std::move(start.style_text)),
      layers_(std::move(start.layers)),
      element_renderers_(std::move(start.element_renderers)),
      layer_texts_(std::move(start.layer_texts)),
      face_state_(std::move(start.face_state)),
      surface_config_(start.surface_config),
      gpu_(std::move(start.gpu.gpu)),
      target_(std::move(start.gpu.target)),
      pipelines_(std::move(start.gpu.pipelines)),
      clear_color_(start.clear_color),
      clock_size_(start.clock_size),
      scale_(start.scale),
      clock_(start.clock ? std::move(start.clock) : RendererClock([] { return std::chrono::steady_clock::now(); })),
      factory_(start.factory.make_element ? std::move(start.factory) : standard_element_renderers()),
      workers_(std::move(start.workers)) {
  worker_started_ = clock_();
  last_frame_ = worker_started_;
}

std::optional<FadeDuration> SvgRenderer::crossfade_duration() const {
  if (!crossfade_) return std::nullopt;
  return crossfade_->duration;
}

void SvgRenderer::render(const ClockTime& time) {
  // The crossfade ends once its duration has passed on the renderer's clock; the old look covered
  // the whole window, so all of it is drawn again.
  if (crossfade_ && clock_() - crossfade_->started >= crossfade_->duration) {
    crossfade_.reset();
    damage_.draw_whole_next_frame();
  }
  if (style_receiver_) take_in_new_style();
  // The style is evaluated only while no new-style worker runs and no crossfade fades, so at most
  // one new look is ever in flight.
  if (!style_receiver_ && !crossfade_) style_step(time);
  // background_pending_ starts true, so the first frame starts the full-size background; resize
  // sets it again and an adopted style clears it.
  if (background_pending_) start_full_background();
  if (background_receiver_) take_in_full_background();
  last_frame_ = clock_();

  Result<gpu::Texture> texture = target_->current_texture();
  if (!texture.ok()) {
    // The surface has no texture to give, for example while the window changes size:
    // configured again, it is tried again at the next frame.
    [[maybe_unused]] Status configured = target_->configure(surface_config_);
    return;
  }
  update_renderers(time);
  draw_frame(*texture, time);
  // Set only after a frame was drawn; show_again replays this time.
  last_time_ = time;
}

void SvgRenderer::show_again() {
  // Nothing has been drawn yet, so there is no time to draw again.
  if (!last_time_) return;
  Result<gpu::Texture> texture = target_->current_texture();
  if (!texture.ok()) return;  // the next frame configures the target again
  const gpu::CommandEncoder encoder = gpu::create_command_encoder(gpu_.device, "SvgClock Show Again Encoder");
  // A kept frame at the current size and format already holds the last picture, so a copy is
  // enough and the renderers are not updated.
  if (kept_frame_is_current()) {
    gpu::copy_texture(encoder, kept_frame_->texture(), *texture, surface_config_.width, surface_config_.height);
  } else {
    update_renderers(*last_time_);  // after a resize they have not been placed yet
    draw_whole_frame(encoder, gpu::TextureView::adopt(wgpuTextureCreateView(texture->get(), nullptr)), *last_time_);
  }
  gpu::submit(gpu_.queue, encoder);
  target_->present();
}

void SvgRenderer::update_renderers(const ClockTime& time) {
  // While fading, the old renderers get the same time as the new ones, so both looks tick
  // together.
  for (const element::ElementRendererPtr& renderer : element_renderers_) renderer->update(gpu_.queue, time);
  if (!crossfade_) return;
  for (const element::ElementRendererPtr& renderer : crossfade_->old_element_renderers) {
    renderer->update(gpu_.queue, time);
  }
}

void SvgRenderer::draw_frame(const gpu::Texture& texture, const ClockTime& time) {
  const gpu::CommandEncoder encoder = gpu::create_command_encoder(gpu_.device, "SvgClock Render Encoder");
  // kept_frame() may create the offscreen texture here; after a failed creation it returns null
  // for this and every later frame.
  if (const gpu::OffscreenTarget* kept = kept_frame()) {
    redraw_kept_frame(encoder, *kept, time);
    gpu::copy_texture(encoder, kept->texture(), texture, surface_config_.width, surface_config_.height);
  } else {
    // Without a kept frame nothing survives between frames, so the frame counts as drawn whole.
    last_redraw_ = Redraw{true, {}};
    draw_whole_frame(encoder, gpu::TextureView::adopt(wgpuTextureCreateView(texture.get(), nullptr)), time);
  }
  gpu::submit(gpu_.queue, encoder);
  target_->present();
}

void SvgRenderer::draw_whole_frame(const gpu::CommandEncoder& encoder, const gpu::TextureView& view,
                                   const ClockTime& time) {
  draw_clock(encoder, view, *pipelines_, clear_color_, layers_, element_renderers_, time);
  // adopt_new_style makes the crossfade pipeline before it starts any crossfade.
  if (crossfade_ && crossfade_pipeline_) {
    draw_crossfade(*crossfade_, encoder, gpu_.queue, view, *pipelines_, *crossfade_pipeline_, clear_color_, time,
                   clock_());
  }
  // The dim pass goes last so it darkens everything beneath it, the fading old look included; once
  // the pipeline exists it runs on every frame with the current brightness.
  if (dim_) gpu::draw_dim(*dim_, encoder, view, brightness_);
}

void SvgRenderer::redraw_kept_frame(const gpu::CommandEncoder& encoder, const gpu::OffscreenTarget& kept,
                                    const ClockTime& time) {
  // The old look fades over the whole window.
  if (crossfade_) damage_.draw_whole_next_frame();
  // damage_ turns this frame's pictures into the rectangles to redraw, or into the whole window.
  const std::vector<element::ElementPicture> drawn = pictures();
  last_redraw_ = damage_.next_frame(drawn, surface_config_.width, surface_config_.height);
  if (last_redraw_.whole_window) {
    draw_whole_frame(encoder, kept.view(), time);
    return;
  }
  // The dim pipeline is passed as a pointer, null while none was ever made.
  const FrameDim dim{dim_ ? &*dim_ : nullptr, brightness_};
  draw_clock_in_rects(encoder, kept.view(), *pipelines_, *fill_, clear_color_, layers_, element_renderers_, time,
                      {last_redraw_.rects, drawn}, dim);
}

// The texture the frames are kept in, made again for another size; none when the
// target takes no copies or the texture cannot be made.
const gpu::OffscreenTarget* SvgRenderer::kept_frame() {
  // Copying into the surface needs CopyDst usage; a failed creation is remembered, so the warning
  // is logged only once.
  if ((surface_config_.usage & WGPUTextureUsage::CopyDst) == 0 || kept_frame_refused_) return nullptr;
  if (kept_frame_is_current()) return &*kept_frame_;
  // A kept frame of a stale size or format is released before the new one is made.
  kept_frame_.reset();
  Result<gpu::OffscreenTarget> made =
      gpu::OffscreenTarget::create(gpu_.device, surface_config_.format, surface_config_.width, surface_config_.height);
  if (!made.ok()) {
    log::warn(svg_renderer_log_target, "Every frame is drawn whole: {}", made.error().message);
    kept_frame_refused_ = true;
    return nullptr;
  }
  kept_frame_ = std::move(made).value();
  // The fill pipeline is made once, with the first kept frame, in the surface format.
  if (!fill_) fill_ = gpu::create_fill_pipeline(gpu_.device, surface_config_.format);
  // A new texture holds nothing yet, so its first frame must be drawn whole.
  damage_.draw_whole_next_frame();
  return &*kept_frame_;
}

// Whether the kept frame holds the last frame at the target's size.
bool SvgRenderer::kept_frame_is_current() const {
  // Width, height and format must all match the surface for the copy into it.
  return kept_frame_ && kept_frame_->width() == surface_config_.width &&
         kept_frame_->height() == surface_config_.height && kept_frame_->format() == surface_config_.format;
}

std::vector<element::ElementPicture> SvgRenderer::pictures() const {
  std::vector<element::ElementPicture> pictures;
  // One picture per element renderer, in drawing order.
  pictures.reserve(element_renderers_.size());
  for (const element::ElementRendererPtr& renderer : element_renderers_) pictures.push_back(renderer->picture());
  return pictures;
}

std::optional<Instant> SvgRenderer::next_wake() const {
  const bool animating = std::ranges::any_of(
      element_renderers_, [](const element::ElementRendererPtr& renderer) { return renderer->is_animating(); });
  // Example: last frame at t and a renderer animating gives a wake at t plus 16 ms; with nothing
  // moving no wake is asked for.
  if (crossfade_ || animating) return last_frame_ + frame_interval;
  return std::nullopt;
}

void SvgRenderer::set_brightness(float brightness) {
  // A change of brightness repaints the whole window, since the dim pass covers all of it.
  if (!(brightness == brightness_)) damage_.draw_whole_next_frame();
  brightness_ = brightness;
  // The dim pipeline is made the first time brightness falls below 1 and kept afterwards.
  if (brightness < 1 && !dim_) dim_ = gpu::create_dim_pipeline(gpu_.device, surface_config_.format);
}

void SvgRenderer::write_clock_quad() {
  // Places the clock quad from the clock size within the surface size; it is called again after
  // either of them changes.
  gpu::write_quad(gpu_.queue, *pipelines_, clock_size_.width, clock_size_.height, surface_config_.width,
                  surface_config_.height);
}

}  // namespace quarn
