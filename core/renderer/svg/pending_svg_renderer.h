#pragma once
// The SVG renderer while it is prepared: renderer creation has set up the GPU, drawn
// the first loading frame and started the preview worker; poll_preparation keeps the
// loading indicator turning until the worker's result arrives and then assembles the
// SvgRenderer from it.

#include "core/renderer/gpu/surface_configuration.h"
#include "core/renderer/svg/channel.h"
#include "core/renderer/svg/create_element_renderers.h"
#include "core/renderer/svg/face_state.h"
#include "core/renderer/svg/layers.h"
#include "core/renderer/svg/loading/loading_indicator.h"
#include "core/renderer/svg/svg_renderer.h"
#include "core/renderer/svg/worker_messages.h"
#include "core/renderer/svg/worker_spawns.h"
#include "core/view/timer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace quarn {

struct PendingSvgRenderer {
  // The preview worker's channel; none once its result has been taken.
  std::optional<Receiver<WorkerMessage>> receiver;
  // "Startup", from renderer creation; its last steps and total are written when the
  // renderer is assembled.
  Timer startup_timer{"Startup"};
  std::string style_text;  // the first look's recoloured face text
  LayerTexts layer_texts;  // and its layers
  FaceState face_state;
  gpu::SurfaceConfiguration surface_config;
  std::unique_ptr<loading::LoadingIndicator> loading;
  RendererGpu gpu;
  WGPUColor clear_color{0, 0, 0, 1};
  std::uint32_t width = 0;  // the window's size at set-up
  std::uint32_t height = 0;
  float clock_scale = 0;  // the first look's size scale
  RendererClock clock;
  ElementRendererFactory factory;
  WorkerSpawns workers;
};

struct StillPreparing {};
struct PreparationFailed {
  std::string message;
};

using SvgPreparationPoll = std::variant<StillPreparing, std::unique_ptr<SvgRenderer>, PreparationFailed>;

// Looks at the preview worker's channel without waiting. Nothing there yet: draws a
// loading frame when one is due and answers still preparing. A channel closed without
// a message: "Renderer preparation panicked". The worker's error text: that text. The
// preparation: the finished renderer, its layers at the preview size and its
// full-size background started by its first frame.
SvgPreparationPoll poll_preparation(PendingSvgRenderer& pending);

}  // namespace quarn
