/*
 * Builds the first, preview-sized look of the clock on a worker thread. It sizes the clock, gets
 * the preview layers and the element renderers, and sends layers, renderers and clock size as one
 * WorkerMessage. When the job carries a share of the pictures drawn ahead, it takes what is
 * already there from their handovers instead of drawing it again.
 */
#include "base/log.h"
#include "core/renderer/svg/clock_sizes.h"
#include "core/renderer/svg/log_target.h"
#include "core/renderer/svg/render_layers.h"
#include "core/renderer/svg/worker.h"
#include "core/renderer/svg/workers.h"

namespace quarn {
namespace {

// The preview layers drawn ahead when they are there, else drawn now.
Result<LayerPixmaps> preview_layers(const PreviewJob& job, raster::PixelSize preview) {
  if (job.ahead) {
    // A picture drawn ahead is returned even when it holds an error, so the worker reports the
    // failure met on the ahead thread. Without one, the layers are drawn here.
    if (std::optional<Result<LayerPixmaps>> ahead = job.ahead->layers.take(preview_layers_key)) return std::move(*ahead);
  }
  return render_layers(job.layer_texts, preview.width, preview.height);
}

// The style text parsed and the glyph frames drawn ahead, when they are there.
ElementRenderersAhead renderers_ahead(const PreviewJob& job) {
  if (!job.ahead) return {};
  // The drawing is taken now, while the glyph frames go by pointer for create_element_renderers to
  // take one by one; the pointer stays valid while the job's share of the pictures lives.
  return {job.ahead->drawing.take(drawing_key), &job.ahead->glyph_frames};
}

}  // namespace

WorkerMessage prepare_preview(const PreviewJob& job, const ElementRendererFactory& factory) {
  Result<ClockSizes> sizes = clock_sizes(job.layer_texts, job.window_width, job.window_height, job.scale);
  if (!sizes.ok()) return WorkerMessage::failed(sizes.error().message);

  log::debug(svg_renderer_log_target, "Rendering preview background...");
  // The layers are drawn at the box's preview size, not the full box size.
  const raster::PixelSize preview = preview_size(sizes->box);
  Result<LayerPixmaps> layers = preview_layers(job, preview);
  if (!layers.ok()) return WorkerMessage::failed(layers.error().message);

  log::debug(svg_renderer_log_target, "Creating element renderers...");
  const RendererSizes renderer_sizes{{job.window_width, job.window_height}, sizes->box, sizes->clock};
  Result<ElementRenderers> renderers = create_element_renderers(
      job.device, job.queue, *job.pipelines, job.style_text, job.elements, renderer_sizes, factory,
      renderers_ahead(job));
  // Any step's error text ends the preparation as a Failed message; nothing drawn before it is
  // sent.
  if (!renderers.ok()) return WorkerMessage::failed(renderers.error().message);

  return {WorkerMessage::Prepared{
      {std::move(layers).value(), std::move(renderers).value(), sizes->clock.width, sizes->clock.height}}};
}

void spawn_preparation(PreviewJob job, ElementRendererFactory factory) {
  Sender<WorkerMessage> sender = std::move(job.sender);
  // The job is captured by value and handed to prepare_preview by const reference.
  spawn_worker(std::move(sender), [job = std::move(job), factory = std::move(factory)] {
    return prepare_preview(job, factory);
  });
}

}  // namespace quarn
