#pragma once
// The three workers of the SVG renderer, each on a detached thread of its own that
// sends one message over its job's channel and ends:
// - the preview preparation, started at renderer set-up: the layers at a third of
//   the box each way and the element renderers, so the clock shows early;
// - the full-size background, started after the preview and after every resize:
//   the layers at the box size;
// - the new style, started when the look changes: the new look drawn whole at
//   full size.
// Releasing a job's receiving end cancels the worker: it runs to its end and releases
// its message on its own thread.

#include "core/renderer/svg/create_element_renderers.h"
#include "core/renderer/svg/worker_jobs.h"
#include "core/renderer/svg/worker_messages.h"

namespace quarn {

void spawn_preparation(PreviewJob job, ElementRendererFactory factory = standard_element_renderers());
void spawn_full_background(BackgroundJob job);
void spawn_new_style(NewStyleJob job, ElementRendererFactory factory = standard_element_renderers());

// What each worker does on its thread, up to the message it sends (the job's sending
// end is not used).
WorkerMessage prepare_preview(const PreviewJob& job, const ElementRendererFactory& factory);
WorkerMessage render_full_background(const BackgroundJob& job);
NewStyleMessage prepare_new_style(NewStyleJob job, const ElementRendererFactory& factory);

}  // namespace quarn
