/*
 * Keeps the outgoing look alive for a fade. start_crossfade takes the old layers and renderers and
 * makes a window-sized texture, a 16-byte uniform buffer and a bind group tying both to the
 * crossfade pipeline's layout. Each draw_crossfade draws the whole old clock into that texture,
 * writes the current opacity, then records a second pass onto the frame with the crossfade
 * pipeline.
 */
#include "core/renderer/svg/crossfade.h"

#include "core/renderer/gpu/buffers.h"
#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/text.h"
#include "core/renderer/svg/draw_clock.h"

#include <algorithm>
#include <array>

namespace quarn {
namespace {

// Four 32-bit floats, the opacity repeated once per component.
constexpr std::uint64_t opacity_bytes = 16;

// Whole seconds and the nanosecond remainder are converted separately to keep float precision. For
// example, 2,500,000,000 ns gives 2 + 500,000,000 / 1e9 = 2.5.
float seconds(std::chrono::nanoseconds duration) {
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(duration);
  return static_cast<float>(whole.count()) + static_cast<float>((duration - whole).count()) / 1e9f;
}

gpu::TextureView old_frame_view(const gpu::Device& device, std::uint32_t width, std::uint32_t height,
                                WGPUTextureFormat format) {
  WGPUTextureDescriptor descriptor{};
  descriptor.label = gpu::to_wgpu("Crossfade Old Frame");
  // Render-attachment so draw_clock can draw the old look into it, and texture-binding so the
  // crossfade pass can read it.
  descriptor.usage = WGPUTextureUsage::TextureBinding | WGPUTextureUsage::RenderAttachment;
  descriptor.dimension = WGPUTextureDimension::Dim2D;
  descriptor.size = {width, height, 1};
  descriptor.format = format;
  descriptor.mipLevelCount = 1;
  descriptor.sampleCount = 1;
  const gpu::Texture texture = gpu::Texture::adopt(wgpuDeviceCreateTexture(device.get(), &descriptor));
  // Only the view is returned and kept in the Crossfade.
  return gpu::TextureView::adopt(wgpuTextureCreateView(texture.get(), nullptr));
}

gpu::BindGroup crossfade_bind_group(const gpu::Device& device, const gpu::BindGroupLayout& layout,
                                    const gpu::TextureView& old_frame, const gpu::Buffer& opacity) {
  // Binding 0 is the old frame and binding 1 the whole opacity buffer; they must match the
  // crossfade pipeline's layout.
  std::array<WGPUBindGroupEntry, 2> entries{};
  entries[0].binding = 0;
  entries[0].textureView = old_frame.get();
  entries[1].binding = 1;
  entries[1].buffer = opacity.get();
  entries[1].offset = 0;
  entries[1].size = WGPU_WHOLE_SIZE;
  WGPUBindGroupDescriptor descriptor{nullptr, gpu::to_wgpu("Crossfade Bind Group"), layout.get(), entries.size(),
                                     entries.data()};
  return gpu::BindGroup::adopt(wgpuDeviceCreateBindGroup(device.get(), &descriptor));
}

}  // namespace

float crossfade_opacity(std::chrono::nanoseconds elapsed, FadeDuration duration) {
  // A fade of no duration shows the old look at opacity 0 at once and never divides by zero.
  if (duration.count() == 0) return 0;
  // At 250 ms into a 1 s fade this is 1 − 0.25 = 0.75. Past the end the value goes negative and
  // clamps to 0, and a negative elapsed clamps to 1.
  return std::clamp(1 - seconds(elapsed) / seconds(duration), 0.0f, 1.0f);
}

Crossfade start_crossfade(const gpu::Device& device, const gpu::CrossfadePipeline& pipeline, LayerTextures old_layers,
                          ElementRenderers old_renderers, FadeDuration duration, std::uint32_t width,
                          std::uint32_t height, WGPUTextureFormat format, std::chrono::steady_clock::time_point now) {
  Crossfade crossfade;
  crossfade.old_layers = std::move(old_layers);
  crossfade.old_element_renderers = std::move(old_renderers);
  crossfade.old_frame = old_frame_view(device, width, height, format);
  crossfade.started = now;
  crossfade.duration = duration;
  crossfade.opacity_buffer = gpu::create_buffer(device, "Crossfade Opacity",
                                                WGPUBufferUsage::Uniform | WGPUBufferUsage::CopyDst, opacity_bytes);
  crossfade.bind_group = crossfade_bind_group(device, pipeline.layout, crossfade.old_frame, crossfade.opacity_buffer);
  return crossfade;
}

void draw_crossfade(const Crossfade& crossfade, const gpu::CommandEncoder& encoder, const gpu::Queue& queue,
                    const gpu::TextureView& frame, const gpu::Pipelines& pipelines,
                    const gpu::CrossfadePipeline& pipeline, const WGPUColor& clear, const ClockTime& time,
                    std::chrono::steady_clock::time_point now) {
  // The old look is drawn at the same clock time as the new one, so its hands keep moving during
  // the fade.
  draw_clock(encoder, crossfade.old_frame, pipelines, clear, crossfade.old_layers, crossfade.old_element_renderers,
             time);
  const float opacity = crossfade_opacity(now - crossfade.started, crossfade.duration);
  const std::array<float, 4> opacities{opacity, opacity, opacity, opacity};
  // Written through the queue, so the value is in place before this frame's encoded commands are
  // submitted and run.
  wgpuQueueWriteBuffer(queue.get(), crossfade.opacity_buffer.get(), 0, opacities.data(), opacity_bytes);

  const gpu::RenderPass pass = gpu::begin_render_pass(encoder, "Crossfade Render Pass", frame);
  wgpuRenderPassEncoderSetPipeline(pass.get(), pipeline.pipeline.get());
  wgpuRenderPassEncoderSetBindGroup(pass.get(), 0, crossfade.bind_group.get(), 0, nullptr);
  // Three vertices and one instance, with no vertex buffer bound in this pass.
  wgpuRenderPassEncoderDraw(pass.get(), 3, 1, 0, 0);
  wgpuRenderPassEncoderEnd(pass.get());
}

}  // namespace quarn
