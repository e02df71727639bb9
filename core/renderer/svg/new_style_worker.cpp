/*
 * Prepares a new look for the clock on a worker thread. It sizes the clock, rasterises the layers
 * at the full box size and builds the element renderers on the job's device. It then sends either
 * the finished look or the first error text as one NewStyleMessage through the job's sender.
 */
#include "core/renderer/svg/clock_sizes.h"
#include "core/renderer/svg/render_layers.h"
#include "core/renderer/svg/worker.h"
#include "core/renderer/svg/workers.h"

namespace quarn {

NewStyleMessage prepare_new_style(NewStyleJob job, const ElementRendererFactory& factory) {
  Result<ClockSizes> sizes = clock_sizes(job.layer_texts, job.window_width, job.window_height, job.scale);
  // Each step stops at the first failure, and only the error text travels back in the message.
  if (!sizes.ok()) return NewStyleMessage::failed(sizes.error().message);

  // The new look is drawn at full size at once.
  Result<LayerPixmaps> layers = render_layers(job.layer_texts, sizes->box.width, sizes->box.height);
  if (!layers.ok()) return NewStyleMessage::failed(layers.error().message);

  const RendererSizes renderer_sizes{{job.window_width, job.window_height}, sizes->box, sizes->clock};
  Result<ElementRenderers> renderers = create_element_renderers(
      job.device, job.queue, *job.pipelines, job.style_text, job.elements, renderer_sizes, factory);
  if (!renderers.ok()) return NewStyleMessage::failed(renderers.error().message);

  return {NewStyleMessage::Drawn{{std::move(job.style_text), std::move(job.layer_texts), std::move(layers).value(),
                                  std::move(renderers).value(), job.fade, sizes->clock.width,
                                  sizes->clock.height, job.scale}}};
}

void spawn_new_style(NewStyleJob job, ElementRendererFactory factory) {
  // The sender is moved out before the job is captured, because spawn_worker takes the sender on
  // its own while the lambda owns the rest of the job.
  Sender<NewStyleMessage> sender = std::move(job.sender);
  spawn_worker(std::move(sender), [job = std::move(job), factory = std::move(factory)]() mutable {
    // mutable lets the captured job be moved into prepare_new_style instead of copied.
    return prepare_new_style(std::move(job), factory);
  });
}

}  // namespace quarn
