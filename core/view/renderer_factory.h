#pragma once
// How the view gets its renderer: the clock renderer of a face, prepared on worker
// threads while a loading indicator turns, and the software-drawn message shown when
// no GPU is usable. The program hands the view the real factory; tests hand it fakes.

#include "base/result.h"
#include "core/settings/settings.h"
#include "core/view/clock_renderer.h"
#include "core/view/clock_window.h"
#include "core/view/face_source.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace quarn {

namespace preparation {
// Still preparing; a loading frame was drawn if one was due.
struct Preparing {};
// The preparation failed with this message.
struct Failed {
  std::string message;
};
}  // namespace preparation

// What one look at a preparation gives: still preparing, the finished renderer, or
// the failure.
using PreparationPoll = std::variant<preparation::Preparing, ClockRendererPtr, preparation::Failed>;

// A clock renderer being prepared.
class PendingRenderer {
 public:
  virtual ~PendingRenderer() = default;
  // Looks at the preparation without waiting, drawing a loading frame when one is due.
  virtual PreparationPoll poll() = 0;
  // When the loading indicator last drew a frame; none before its first.
  virtual std::optional<Instant> last_loading_frame() const = 0;
};

using PendingRendererPtr = std::unique_ptr<PendingRenderer>;

class RendererFactory {
 public:
  virtual ~RendererFactory() = default;
  virtual Result<PendingRendererPtr, RendererError> create_clock_renderer(
      const FaceSource& face, const SharedClockWindow& window, const Settings& settings) = 0;
  virtual Result<ClockRendererPtr, RendererError> create_message_renderer(
      const SharedClockWindow& window) = 0;
};

using SharedRendererFactory = std::shared_ptr<RendererFactory>;

}  // namespace quarn
