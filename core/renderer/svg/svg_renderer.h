#pragma once
// The clock renderer of an SVG face. Every frame draws, back to front, layer 0,
// element 0, layer 1, element 1 and so on, the top layer and the badge, then the old
// look while a crossfade runs and the dim pass while the brightness is below 1. When
// the target takes copies, the frame is kept in a texture of the renderer's own and
// copied to the target; the next frame draws again only where an element's picture
// changed, and nothing when none did (the frame is copied and shown all the same).
// Between frames it evaluates the face's style, starts the workers that draw a new
// look or the layers at full size, and takes their results in; a resize prepares
// everything again for the new size on the main thread.

#include "core/renderer/gpu/crossfade_pipeline.h"
#include "core/renderer/gpu/dim_pipeline.h"
#include "core/renderer/gpu/fill_pipeline.h"
#include "core/renderer/gpu/gpu_context.h"
#include "core/renderer/gpu/offscreen_target.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/gpu/surface_configuration.h"
#include "core/renderer/svg/channel.h"
#include "core/renderer/svg/create_element_renderers.h"
#include "core/renderer/svg/crossfade.h"
#include "core/renderer/svg/face_state.h"
#include "core/renderer/svg/frame_damage.h"
#include "core/renderer/svg/frame_target.h"
#include "core/renderer/svg/layer_textures.h"
#include "core/renderer/svg/worker_messages.h"
#include "core/renderer/svg/worker_spawns.h"
#include "core/svg/raster/geometry.h"
#include "core/view/clock_renderer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quarn {

class Timer;

// The instant now: the steady clock in the program, a clock of their own in tests.
using RendererClock = std::function<Instant()>;

// The GPU objects a renderer shares with its workers and its loading indicator.
struct RendererGpu {
  gpu::GpuDevice gpu;  // instance, adapter, device and queue
  SharedFrameTarget target;
  gpu::SharedPipelines pipelines;
};

// What the renderer starts with, handed over when the preview has arrived.
struct SvgRendererStart {
  std::string style_text;
  LayerTextures layers;  // at the preview size
  ElementRenderers element_renderers;
  LayerTexts layer_texts;
  FaceState face_state;
  gpu::SurfaceConfiguration surface_config;
  RendererGpu gpu;
  WGPUColor clear_color{0, 0, 0, 1};
  raster::PixelSize clock_size;
  float scale = 0;
  RendererClock clock;
  ElementRendererFactory factory;
  WorkerSpawns workers;
};

class SvgRenderer final : public ClockRenderer {
 public:
  explicit SvgRenderer(SvgRendererStart start);

  void render(const ClockTime& time) override;
  // Copies the kept frame to the target again, or draws the last frame's time whole
  // when no frame is kept.
  void show_again() override;
  void resize(std::uint32_t width, std::uint32_t height) override;
  std::optional<Instant> next_wake() const override;
  void set_brightness(float brightness) override;

  // The next frame draws the whole window again.
  void draw_whole_next_frame() { damage_.draw_whole_next_frame(); }

  // What the renderer shows and runs now.
  raster::PixelSize clock_size() const { return clock_size_; }
  const gpu::SurfaceConfiguration& surface_configuration() const { return surface_config_; }
  bool crossfading() const { return crossfade_.has_value(); }
  std::optional<FadeDuration> crossfade_duration() const;
  bool style_worker_running() const { return style_receiver_.has_value(); }
  bool background_worker_running() const { return background_receiver_.has_value(); }
  bool background_pending() const { return background_pending_; }
  bool has_dim_pipeline() const { return dim_.has_value(); }
  std::size_t layer_count() const { return layers_.size(); }
  std::size_t element_renderer_count() const { return element_renderers_.size(); }
  // What the last frame drew again: the whole window, some rectangles or nothing.
  const Redraw& last_redraw() const { return last_redraw_; }

 private:
  void style_step(const ClockTime& time);
  void take_in_new_style();
  void adopt_new_style(NewStyle style);
  void start_full_background();
  void take_in_full_background();
  void update_renderers(const ClockTime& time);
  void draw_frame(const gpu::Texture& texture, const ClockTime& time);
  void draw_whole_frame(const gpu::CommandEncoder& encoder, const gpu::TextureView& view, const ClockTime& time);
  void redraw_kept_frame(const gpu::CommandEncoder& encoder, const gpu::OffscreenTarget& kept, const ClockTime& time);
  const gpu::OffscreenTarget* kept_frame();
  bool kept_frame_is_current() const;
  std::vector<element::ElementPicture> pictures() const;
  void prepare_layers_again(std::uint32_t width, std::uint32_t height);
  void prepare_renderers_again(std::uint32_t width, std::uint32_t height, Timer& timer);
  void write_clock_quad();

  std::optional<Receiver<WorkerMessage>> background_receiver_;
  std::optional<Receiver<NewStyleMessage>> style_receiver_;
  std::string style_text_;
  LayerTextures layers_;
  ElementRenderers element_renderers_;
  LayerTexts layer_texts_;
  FaceState face_state_;
  gpu::SurfaceConfiguration surface_config_;
  std::optional<Crossfade> crossfade_;
  Instant worker_started_;
  Instant last_frame_;
  std::optional<ClockTime> last_time_;  // of the last frame drawn
  std::optional<gpu::DimPipeline> dim_;
  gpu::GpuDevice gpu_;
  SharedFrameTarget target_;
  gpu::SharedPipelines pipelines_;
  WGPUColor clear_color_;
  raster::PixelSize clock_size_;
  std::optional<gpu::CrossfadePipeline> crossfade_pipeline_;
  std::optional<gpu::OffscreenTarget> kept_frame_;  // the last frame, when the target takes copies
  std::optional<gpu::FillPipeline> fill_;
  bool kept_frame_refused_ = false;
  FrameDamage damage_;
  Redraw last_redraw_;
  float scale_ = 0;
  float brightness_ = 1;
  bool background_pending_ = true;
  RendererClock clock_;
  ElementRendererFactory factory_;
  WorkerSpawns workers_;
};

}  // namespace quarn
