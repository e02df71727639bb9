#pragma once
// The fade from an old look to a new one: every frame the old look is drawn whole
// into a texture of the window's size and laid over the new frame at an opacity
// that falls from 1 to 0 over the fade's duration. The old look keeps moving.

#include "core/metadata/fade_duration.h"
#include "core/metadata/formula/clock_time.h"
#include "core/renderer/gpu/crossfade_pipeline.h"
#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/svg/layer_textures.h"
#include "core/renderer/svg/worker_messages.h"

#include <chrono>
#include <cstdint>

namespace quarn {

struct Crossfade {
  LayerTextures old_layers;
  ElementRenderers old_element_renderers;
  gpu::TextureView old_frame;  // "Crossfade Old Frame", the window's size
  std::chrono::steady_clock::time_point started;
  FadeDuration duration{0};
  gpu::Buffer opacity_buffer;  // "Crossfade Opacity": the opacity four times
  gpu::BindGroup bind_group;   // "Crossfade Bind Group"
};

// The old look's opacity `elapsed` into a fade of `duration`: 1 − elapsed / duration
// clamped to [0, 1], in 32-bit float seconds; 0 for a fade of no duration.
float crossfade_opacity(std::chrono::nanoseconds elapsed, FadeDuration duration);

// The crossfade starting at `now` from the old look, with its texture for a window of
// width x height in the surface format.
Crossfade start_crossfade(const gpu::Device& device, const gpu::CrossfadePipeline& pipeline, LayerTextures old_layers,
                          ElementRenderers old_renderers, FadeDuration duration, std::uint32_t width,
                          std::uint32_t height, WGPUTextureFormat format, std::chrono::steady_clock::time_point now);

// Draws the old look at `time` into its texture and lays it over `frame` at the
// opacity for `now`, in the pass "Crossfade Render Pass".
void draw_crossfade(const Crossfade& crossfade, const gpu::CommandEncoder& encoder, const gpu::Queue& queue,
                    const gpu::TextureView& frame, const gpu::Pipelines& pipelines,
                    const gpu::CrossfadePipeline& pipeline, const WGPUColor& clear, const ClockTime& time,
                    std::chrono::steady_clock::time_point now);

}  // namespace quarn
