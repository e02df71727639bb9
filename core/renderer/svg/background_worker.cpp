/*
 * Renders a job's layers at full size on a worker thread and reports back either a FullSize
 * message or a failure.
 */
#include "core/renderer/svg/render_layers.h"
#include "core/renderer/svg/worker.h"
#include "core/renderer/svg/workers.h"

namespace quarn {

WorkerMessage render_full_background(const BackgroundJob& job) {
  Result<LayerPixmaps> layers = render_layers(job.layer_texts, job.width, job.height);
  if (!layers.ok()) return WorkerMessage::failed(layers.error().message);
  return {WorkerMessage::FullSize{std::move(layers).value()}};
}

void spawn_full_background(BackgroundJob job) {
  // The sender is taken out of the job first, so spawn_worker owns it and the lambda's captured
  // job no longer holds it.
  Sender<WorkerMessage> sender = std::move(job.sender);
  spawn_worker(std::move(sender), [job = std::move(job)] { return render_full_background(job); });
}

}  // namespace quarn
