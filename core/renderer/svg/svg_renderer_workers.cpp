// The SVG renderer's steps between frames: the style step, and starting the workers
// and taking their results in.

#include "base/duration_text.h"
#include "base/log.h"
#include "core/renderer/svg/clock_sizes.h"
#include "core/renderer/svg/evaluate_style.h"
#include "core/renderer/svg/log_target.h"
#include "core/renderer/svg/svg_renderer.h"

namespace quarn {

// Evaluating the face state against the time gives one of three results: a failure, where the
// current look stays; nothing new; or a changed look, which is handed whole to a new-style worker.
void SvgRenderer::style_step(const ClockTime& time) {
  StyleChange change = evaluate_style(face_state_, time);
  if (const StyleChange::Failed* failed = change.failed()) {
    log::warn(svg_renderer_log_target, "The clock keeps its look: {}", failed->message);
    return;
  }
  StyleChange::Changed* look = change.changed();
  if (look == nullptr) return;
  log::info(svg_renderer_log_target, "The style of the clock changed, drawing it again");
  // Each new look gets its own channel. render polls the receiver kept here, and dropping that
  // receiver cancels the worker.
  auto [sender, receiver] = make_channel<NewStyleMessage>();
  // The look's texts and elements are moved into the job. Device, queue and pipelines are shared,
  // and the job is sized to the surface's current width and height.
  workers_.new_style({std::move(sender), std::move(look->layer_texts), std::move(look->style_text),
                   std::move(look->elements), look->fade, gpu_.device, gpu_.queue, pipelines_, surface_config_.width,
                   surface_config_.height, look->scale},
                  factory_);
  style_receiver_.emplace(std::move(receiver));
  // Times the worker for the log line written when its result is adopted.
  worker_started_ = clock_();
}

void SvgRenderer::take_in_new_style() {
  // Polled once per frame; an empty channel means the worker is still running.
  Received<NewStyleMessage> received = style_receiver_->try_receive();
  if (std::holds_alternative<ChannelEmpty>(received)) return;
  // Any other outcome ends the worker, so the receiver is dropped first; the style step in the
  // same frame may then start another.
  style_receiver_.reset();
  auto* message = std::get_if<NewStyleMessage>(&received);
  // Anything other than a message (the sending end went unsent) leaves the current look.
  if (message == nullptr) return;
  if (auto* failed = std::get_if<NewStyleMessage::Failed>(&message->variant)) {
    log::warn(svg_renderer_log_target, "The clock keeps its look: {}", failed->message);
    return;
  }
  adopt_new_style(std::move(std::get<NewStyleMessage::Drawn>(message->variant).style));
}

void SvgRenderer::adopt_new_style(NewStyle style) {
  // The old layers and renderers are kept aside so a crossfade can still draw them; without one
  // they are released when this call returns.
  LayerTextures old_layers = std::exchange(layers_, upload_layers(gpu_.device, gpu_.queue, style.layers));
  ElementRenderers old_renderers = std::exchange(element_renderers_, std::move(style.element_renderers));
  const raster::PixelSize new_clock_size{style.clock_width, style.clock_height};
  // A look of another size cannot fade: its elements would not lie over the old ones.
  if (style.fade && new_clock_size == clock_size_) {
    if (!crossfade_pipeline_) {
      crossfade_pipeline_ = gpu::create_crossfade_pipeline(gpu_.device, surface_config_.format);
    }
    // The crossfade owns the old look and starts at the current instant, which render compares
    // with its duration.
    crossfade_ = start_crossfade(gpu_.device, *crossfade_pipeline_, std::move(old_layers), std::move(old_renderers),
                                 *style.fade, surface_config_.width, surface_config_.height, surface_config_.format,
                                 clock_());
    log::debug(svg_renderer_log_target, "The old style fades out in {}", duration_text(*style.fade));
  }
  style_text_ = std::move(style.style_text);
  layer_texts_ = std::move(style.layer_texts);
  // The clock size and scale change only here, after the fade check has used the old size.
  clock_size_ = new_clock_size;
  scale_ = style.scale;
  // The new look is at full size already.
  background_receiver_.reset();
  background_pending_ = false;
  // The clock quad is written again for the new clock size.
  write_clock_quad();
  damage_.draw_whole_next_frame();
  log::info(svg_renderer_log_target, "New style drawn in {}", duration_text(clock_() - worker_started_));
}

// The pending flag is cleared first so the next frame starts no second worker; the box comes from
// the surface size and the current scale.
void SvgRenderer::start_full_background() {
  background_pending_ = false;
  const raster::PixelSize box = box_size(surface_config_.width, surface_config_.height, scale_);
  log::debug(svg_renderer_log_target, "Rendering full size background {}x{}...", box.width, box.height);
  auto [sender, receiver] = make_channel<WorkerMessage>();
  // The job gets a copy of the layer texts; the renderer keeps its own for later resizes and
  // styles.
  workers_.full_background({std::move(sender), layer_texts_, box.width, box.height});
  background_receiver_.emplace(std::move(receiver));
  worker_started_ = clock_();
}

void SvgRenderer::take_in_full_background() {
  // Polled once per frame, like the new-style channel; an empty channel means the worker is still
  // drawing.
  Received<WorkerMessage> received = background_receiver_->try_receive();
  if (std::holds_alternative<ChannelEmpty>(received)) return;
  background_receiver_.reset();
  auto* message = std::get_if<WorkerMessage>(&received);
  if (message == nullptr) return;
  if (auto* failed = std::get_if<WorkerMessage::Failed>(&message->variant)) {
    log::warn(svg_renderer_log_target, "Full size background failed: {}", failed->message);
    return;
  }
  auto* full_size = std::get_if<WorkerMessage::FullSize>(&message->variant);
  if (full_size == nullptr) return;  // never sent on this channel
  // The preview-sized layers are replaced by the full-size ones; the element renderers stay as
  // they are.
  layers_ = upload_layers(gpu_.device, gpu_.queue, full_size->layers);
  damage_.draw_whole_next_frame();
  log::info(svg_renderer_log_target, "Full size background ready {} after the preview",
            duration_text(clock_() - worker_started_));
}

}  // namespace quarn
