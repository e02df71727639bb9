/*
 * Turns the face text into a pending renderer. set_up_face parses the metadata, crops to the
 * bounds, logs the elements and runs the first style evaluation. create_svg_renderer starts the
 * resting logo and, once the face is set up, the preview pictures ahead when the window size is
 * known, and then sets up the GPU. start_preparation builds the pipelines and the loading
 * indicator, spawns the preparation worker on a channel and draws the first loading frame. The
 * receiver, timer, texts, face state, indicator and options all move into the PendingSvgRenderer.
 */
#include "core/renderer/svg/create_svg_renderer.h"

#include "base/log.h"
#include "core/metadata/element_transform_text.h"
#include "core/metadata/parser/parse_metadata.h"
#include "core/renderer/gpu/adapter.h"
#include "core/renderer/svg/evaluate_style.h"
#include "core/renderer/svg/log_target.h"
#include "core/renderer/svg/preview_ahead.h"
#include "core/renderer/svg/workers.h"
#include "core/svg/bounds.h"
#include "core/view/frame_time.h"

namespace quarn {
namespace {

// Every face error in this file is reported as Fatal, with its message kept unchanged.
Failure<RendererError> fatal(std::string message) {
  return fail_with(RendererError{RendererErrorKind::Fatal, std::move(message)});
}

// Channels 0–255 map to 0–1, so background (255, 128, 0) clears to (1.0, about 0.502, 0.0, 1.0). A
// face without a background clears to opaque black.
WGPUColor clear_color_of(const ClockMetadata& metadata) {
  const Rgb background = metadata.background.value_or(Rgb{0, 0, 0});
  return {background.r / 255.0, background.g / 255.0, background.b / 255.0, 1.0};
}

void log_elements(const ClockMetadata& metadata) {
  if (metadata.elements.empty()) {
    log::info(svg_renderer_log_target, "No clock elements found in metadata - rendering as static SVG");
    return;
  }
  log::info(svg_renderer_log_target, "Found {} clock elements in metadata", metadata.elements.size());
  for (const ClockElement& element : metadata.elements) {
    log::debug(svg_renderer_log_target, "  - {}: {}", element.id, debug_form(element.transform));
  }
}

// The logo of the first loading frame, begun for a window size.
struct RestingLogo {
  raster::PixelSize window;
  std::future<Result<raster::Pixmap>> picture;
};

// Empty when no logo picture is begun. The window size is kept so the picture is only used for a
// surface of that size.
std::optional<RestingLogo> resting_logo_for(raster::PixelSize window) {
  std::optional<std::future<Result<raster::Pixmap>>> picture = loading::resting_logo_ahead(window.width, window.height);
  if (!picture) return std::nullopt;
  return RestingLogo{window, std::move(*picture)};
}

// The pictures ahead when they were drawn for the configured size.
std::shared_ptr<PicturesAhead> pictures_for(const std::optional<PreviewAhead>& ahead,
                                            const gpu::SurfaceConfiguration& config) {
  // Pictures drawn for another size are dropped. Pictures made for 800x600 with a surface
  // configured at 1600x1200 give nullptr, and the worker gets no pictures ahead.
  if (!ahead || ahead->window != raster::PixelSize{config.width, config.height}) return nullptr;
  return ahead->pictures;
}

PendingSvgRenderer start_preparation(FaceSetUp face, FrameGpu frame_gpu, Timer timer, RendererOptions options,
                                     const std::optional<PreviewAhead>& ahead, std::optional<RestingLogo> logo) {
  const gpu::SurfaceConfiguration& config = frame_gpu.surface_config;
  log::debug(svg_renderer_log_target, "Creating render pipeline...");
  // Shared because the indicator, the worker and the pending renderer all hold the same pipelines.
  auto pipelines = std::make_shared<const gpu::Pipelines>(gpu::create_pipelines(frame_gpu.gpu.device, config.format));
  log::debug(svg_renderer_log_target, "Pipeline created");
  timer.step("pipeline creation");

  const RendererGpu shared{frame_gpu.gpu, frame_gpu.target, pipelines};
  // The test's clock when one is given, else steady_clock::now.
  loading::Clock loading_clock =
      options.clock ? loading::Clock(options.clock) : loading::Clock(std::chrono::steady_clock::now);
  auto indicator = std::make_unique<loading::LoadingIndicator>(shared.gpu.device, shared.gpu.queue,
                                                               loading_target_of(shared.target), pipelines,
                                                               config.width, config.height, std::move(loading_clock));
  // The logo's future is only handed over when the surface matches the size it was begun for;
  // otherwise it is dropped with `logo`.
  if (logo && logo->window == raster::PixelSize{config.width, config.height}) {
    indicator->use_resting_logo(std::move(logo->picture));
  }

  // The worker starts before the first loading frame is drawn, which waits for the
  // logo's picture and the rasteriser's first shaders: the two overlap. The worker
  // never touches what the loading frame draws with but the shared device and queue.
  if (!options.factory.make_element) options.factory = standard_element_renderers();
  // The sender goes to the worker, and the receiver is kept in the pending renderer.
  auto [sender, receiver] = make_channel<WorkerMessage>();
  const StyleChange::Changed& look = face.look;
  // The worker's texts and sizes are read from `look` before face.look's texts are moved into the
  // pending renderer below.
  spawn_preparation({std::move(sender), look.layer_texts, look.style_text, look.elements, shared.gpu.device,
                     shared.gpu.queue, pipelines, config.width, config.height, look.scale, pictures_for(ahead, config)},
                    options.factory);
  indicator->draw_loading_frame();

  // options.factory is the one possibly filled above, so the pending renderer holds the same
  // factory the worker was given.
  PendingSvgRenderer pending{std::move(receiver),
                             std::move(timer),
                             std::move(face.look.style_text),
                             std::move(face.look.layer_texts),
                             std::move(face.face_state),
                             config,
                             std::move(indicator),
                             shared,
                             face.clear_color,
                             config.width,
                             config.height,
                             face.look.scale,
                             std::move(options.clock),
                             std::move(options.factory),
                             std::move(options.workers)};
  return pending;
}

}  // namespace

// Metadata is parsed from the uncropped text. Only the face text kept in the state is cropped.
Result<FaceSetUp, RendererError> set_up_face(std::string_view text, const Settings& settings, ClockTime now) {
  Result<ClockMetadata> metadata = parse_metadata(text, settings);
  if (!metadata.ok()) return fatal(metadata.error().message);
  std::string face_text(text);
  if (metadata->bounds) {
    Result<std::string> cropped = svg::crop_to_bounds(text, *metadata->bounds);
    if (!cropped.ok()) return fatal(cropped.error().message);
    face_text = std::move(cropped).value();
  }
  const WGPUColor clear_color = clear_color_of(*metadata);
  log_elements(*metadata);

  // The metadata is moved into the state only after clear_color_of and log_elements have read it.
  FaceState state{std::move(face_text), std::move(metadata).value(), std::nullopt, 0};
  StyleChange change = evaluate_style(state, now);
  // A failed first evaluation is Fatal with its own message.
  if (const StyleChange::Failed* failed = change.failed()) return fatal(failed->message);
  StyleChange::Changed* look = change.changed();
  // Without earlier rule values the evaluation always answers a new look.
  if (look == nullptr) return fatal("The first style evaluation found no look");
  return FaceSetUp{std::move(state), std::move(*look), clear_color};
}

Result<PendingSvgRenderer, RendererError> create_svg_renderer(std::string_view text, const Settings& settings,
                                                              const FrameGpuSetUp& set_up_gpu,
                                                              RendererOptions options) {
  log::debug(svg_renderer_log_target, "Using SVG content: {} bytes", text.size());
  std::optional<RestingLogo> logo;
  // Begun before the metadata parse so the logo's picture is made while the face is set up.
  if (options.window_size) logo = resting_logo_for(*options.window_size);
  Timer timer("Startup", options.clock ? TimerClock(options.clock) : TimerClock());
  log::debug(svg_renderer_log_target, "Parsing metadata...");
  // The first look is evaluated at the frame time of the local now.
  Result<FaceSetUp, RendererError> face = set_up_face(text, settings, frame_time(system_view_clocks()->local_now()));
  if (!face.ok()) return forward_error(std::move(face));
  timer.step("metadata parse");

  std::optional<PreviewAhead> ahead;
  // Begun before set_up_gpu so the preview pictures are drawn while the GPU starts. The result is
  // only used if the configured size matches.
  if (options.window_size) {
    const StyleChange::Changed& look = face->look;
    ahead = spawn_preview_ahead({look.layer_texts, look.style_text, look.elements, *options.window_size, look.scale});
  }

  Result<FrameGpu, RendererError> frame_gpu = set_up_gpu();
  if (!frame_gpu.ok()) return forward_error(std::move(frame_gpu));
  // The timer step is recorded only after a successful GPU set-up.
  timer.step(gpu::implementation_init_step);
  return start_preparation(std::move(face).value(), std::move(frame_gpu).value(), std::move(timer),
                           std::move(options), ahead, std::move(logo));
}

Result<PendingSvgRenderer, RendererError> create_svg_renderer(std::string_view text, const SharedClockWindow& window,
                                                              const Settings& settings,
                                                              gpu::EarlyGpu* early_gpu) {
  RendererOptions options;
  const WindowSize size = window->inner_size();
  options.window_size = raster::PixelSize{size.width, size.height};
  // The lambda holds `window` by reference, which is enough because set_up_gpu runs before this
  // call returns. early_gpu->take() runs only then, after the face is set up.
  return create_svg_renderer(
      text, settings,
      [&window, early_gpu] { return set_up_window_gpu(window, early_gpu ? early_gpu->take() : gpu::GpuStartOutcome()); },
      std::move(options));
}

}  // namespace quarn
