/*
 * The spawns handed out all capture one shared State. Each call from the renderer either starts a
 * worker at once or, while holding is set, queues the job. let_go and finish_backgrounds later
 * empty those queues.
 */
#include "tests/core/renderer/svg/offscreen/held_workers.h"

#include "core/renderer/svg/worker.h"

namespace quarn::testing {

// The renderer starts its workers on its own thread, the test's: the state needs no lock.
WorkerSpawns HeldWorkers::spawns() const {
  WorkerSpawns spawns;
  // Each lambda copies the shared pointer, so the state outlives the HeldWorkers object for as
  // long as the renderer keeps the spawns.
  spawns.full_background = [state = state_](BackgroundJob job) {
    if (!state->holding) return spawn_full_background(std::move(job));
    state->backgrounds.push_back(std::move(job));
  };
  spawns.new_style = [state = state_](NewStyleJob job, ElementRendererFactory factory) {
    if (!state->holding) return spawn_new_style(std::move(job), std::move(factory));
    state->styles.emplace_back(std::move(job), std::move(factory));
  };
  return spawns;
}

void HeldWorkers::let_go() {
  state_->holding = false;
  // holding is cleared before the queues are emptied, so any job that arrives while they start
  // begins at once. std::exchange leaves each queue empty before its jobs are spawned.
  for (BackgroundJob& job : std::exchange(state_->backgrounds, {})) spawn_full_background(std::move(job));
  for (auto& [job, factory] : std::exchange(state_->styles, {})) spawn_new_style(std::move(job), std::move(factory));
}

void HeldWorkers::finish_backgrounds() {
  for (BackgroundJob& job : std::exchange(state_->backgrounds, {})) {
    Sender<WorkerMessage> sender = std::move(job.sender);
    // The sender is moved out first. The work lambda still reads the rest of the job by reference
    // and runs on this thread inside deliver.
    auto work = [&job] { return render_full_background(job); };
    deliver(std::move(sender), work);
  }
}

std::vector<raster::PixelSize> HeldWorkers::held_backgrounds() const {
  std::vector<raster::PixelSize> sizes;
  for (const BackgroundJob& job : state_->backgrounds) sizes.push_back({job.width, job.height});
  return sizes;
}

}  // namespace quarn::testing
