#pragma once
// Test support: worker spawns that can hold the jobs a renderer starts, so that the
// test decides when a worker runs. Until `hold`, and after `let_go`, every job starts
// at once as in the program; in between each is kept, and the renderer sees its
// worker running for as long as the test keeps it.

#include "core/renderer/svg/worker_spawns.h"
#include "core/svg/raster/geometry.h"

#include <memory>
#include <utility>
#include <vector>

namespace quarn::testing {

class HeldWorkers {
 public:
  // The spawns to hand to the renderer; they share this object's state.
  WorkerSpawns spawns() const;

  // From now on, the jobs started are kept.
  void hold() { state_->holding = true; }
  // Starts every job kept on a thread of its own, in the order they came, and the
  // later ones at once.
  void let_go();
  // Does every full-size background kept on the calling thread, to the end: its
  // message waits in its channel when this returns. The new styles stay kept.
  void finish_backgrounds();

  // The box sizes of the full-size backgrounds kept, and how many new styles are kept.
  std::vector<raster::PixelSize> held_backgrounds() const;
  std::size_t held_styles() const { return state_->styles.size(); }

 private:
  struct State {
    bool holding = false;
    std::vector<BackgroundJob> backgrounds;
    std::vector<std::pair<NewStyleJob, ElementRendererFactory>> styles;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace quarn::testing
