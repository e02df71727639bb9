#pragma once
// How a renderer starts the workers that follow its frames: the full-size background
// and the new style, each on a detached thread of its own in the program. Tests hand
// in their own, to hold a worker until they let it go.

#include "core/renderer/svg/create_element_renderers.h"
#include "core/renderer/svg/worker_jobs.h"
#include "core/renderer/svg/workers.h"

#include <functional>

namespace quarn {

struct WorkerSpawns {
  std::function<void(BackgroundJob)> full_background = spawn_full_background;
  std::function<void(NewStyleJob, ElementRendererFactory)> new_style = spawn_new_style;
};

}  // namespace quarn
