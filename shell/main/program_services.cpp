/*
 * Builds the program's view services: system clocks and a renderer factory that owns an
 * early-started GPU. Clock renderers come back as pending SVG preparations wrapped in PendingSvg,
 * which the view polls until the renderer is ready or has failed. Message renderers come back
 * ready.
 */
#include "shell/main/program_services.h"

#include "core/renderer/gpu/early_gpu.h"
#include "core/renderer/message/message_renderer.h"
#include "core/renderer/svg/create_clock_renderer.h"

#include <memory>
#include <utility>

namespace quarn::shell {
namespace {

// The SVG renderer while its preparation runs, seen as the view's pending renderer.
class PendingSvg final : public PendingRenderer {
 public:
  explicit PendingSvg(PendingSvgRenderer pending) : pending_(std::move(pending)) {}

  // Maps the outcomes of poll_preparation: a failure keeps its message, a ready renderer is handed
  // over as the clock renderer, and anything else is still preparing.
  PreparationPoll poll() override {
    SvgPreparationPoll outcome = poll_preparation(pending_);
    if (auto* failed = std::get_if<PreparationFailed>(&outcome)) return preparation::Failed{std::move(failed->message)};
    if (auto* ready = std::get_if<std::unique_ptr<SvgRenderer>>(&outcome)) return ClockRendererPtr(std::move(*ready));
    return preparation::Preparing{};
  }

  // Nothing while no loading animation runs.
  std::optional<Instant> last_loading_frame() const override {
    if (!pending_.loading) return std::nullopt;
    return pending_.loading->last_frame();
  }

 private:
  PendingSvgRenderer pending_;
};

// The clock renderers of the program. The GPU is started when these are made, ahead
// of the window; the first clock renderer takes it.
class ProgramRenderers final : public RendererFactory {
 public:
  Result<PendingRendererPtr, RendererError> create_clock_renderer(const FaceSource& face,
                                                                  const SharedClockWindow& window,
                                                                  const Settings& settings) override {
    // The GPU started with this factory is passed by address; it lives as long as the factory
    // does.
    auto pending = quarn::create_clock_renderer(face, window, settings, &early_gpu_);
    if (!pending) return forward_error(std::move(pending));
    return PendingRendererPtr(std::make_unique<PendingSvg>(std::move(pending).value()));
  }

  Result<ClockRendererPtr, RendererError> create_message_renderer(const SharedClockWindow& window) override {
    auto message = quarn::create_message_renderer(window);
    if (!message) return forward_error(std::move(message));
    return ClockRendererPtr(std::move(message).value());
  }

 private:
  gpu::EarlyGpu early_gpu_;
};

}  // namespace

ViewServices program_view_services() {
  // Held by shared_ptr, so the factory and its GPU stay alive while any copy of the services holds
  // them.
  return {system_view_clocks(), std::make_shared<ProgramRenderers>()};
}

}  // namespace quarn::shell
