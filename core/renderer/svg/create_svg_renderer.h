#pragma once
// Renderer creation: everything that has to happen on the main thread before the
// first loading frame. The face is parsed and checked before any GPU object is made,
// so a broken face is reported as such whether or not the computer has a GPU.

#include "base/result.h"
#include "core/metadata/formula/clock_time.h"
#include "core/renderer/gpu/early_gpu.h"
#include "core/renderer/gpu/gpu_context.h"
#include "core/renderer/svg/face_state.h"
#include "core/renderer/svg/frame_target.h"
#include "core/renderer/svg/loading/loading_indicator.h"
#include "core/renderer/svg/pending_svg_renderer.h"
#include "core/settings/settings.h"
#include "core/view/clock_renderer.h"
#include "core/view/clock_window.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quarn {

// The face as renderer creation leaves it: its state, its first look and the colour
// the window is cleared to.
struct FaceSetUp {
  FaceState face_state;
  StyleChange::Changed look;
  WGPUColor clear_color{0, 0, 0, 1};
};

// Parses the face against the settings, crops it to its bounds, lists its clock
// elements in the log and evaluates its style at `now`. Every failure is Fatal with
// the parser's, the crop's or the recolouring's text.
Result<FaceSetUp, RendererError> set_up_face(std::string_view text, const Settings& settings, ClockTime now);

// The GPU as a target of the frames: the device, the target and its configuration.
struct FrameGpu {
  gpu::GpuDevice gpu;
  SharedFrameTarget target;
  gpu::SurfaceConfiguration surface_config;
};

using FrameGpuSetUp = std::function<Result<FrameGpu, RendererError>()>;

// Where the renderer reads its instants, gets its element renderers and starts its
// workers; the steady clock and the program's own unless a test gives others.
struct RendererOptions {
  RendererClock clock;
  ElementRendererFactory factory;
  WorkerSpawns workers;
  // The window size, when it is known before the GPU set-up: the preview's pictures
  // are then begun at once (spawn_preview_ahead) and used when the set-up gives the
  // same size.
  std::optional<raster::PixelSize> window_size;
};

// Renderer creation with the GPU set up by `set_up_gpu`: the face, then the GPU, the
// pipelines, the first loading frame and the preview worker.
Result<PendingSvgRenderer, RendererError> create_svg_renderer(std::string_view text, const Settings& settings,
                                                              const FrameGpuSetUp& set_up_gpu,
                                                              RendererOptions options = {});

// The same for the window: the surface made from its native handles and configured
// for its size, with the GPU started ahead of the window when there is one (its
// outcome taken after the face is set up, so that the two overlap).
Result<PendingSvgRenderer, RendererError> create_svg_renderer(std::string_view text, const SharedClockWindow& window,
                                                              const Settings& settings,
                                                              gpu::EarlyGpu* early_gpu = nullptr);

// A failure of the GPU set-up as renderer creation reports it: NoGpu when the computer
// has no usable GPU for the window, Fatal for a refused device.
RendererError renderer_error_of(const gpu::GpuError& error);

// The GPU set-up for the window, as renderer creation does it.
Result<FrameGpu, RendererError> set_up_window_gpu(const SharedClockWindow& window,
                                                  gpu::GpuStartOutcome gpu_start = std::nullopt);

}  // namespace quarn
