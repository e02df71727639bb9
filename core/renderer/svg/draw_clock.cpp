/*
 * Records the clock's draw commands. record_clock walks the renderers in order and draws layer i,
 * when present, just before renderer i, so each element lies over the layers beneath it.
 * draw_clock does this once over the whole target with a clear. draw_clock_in_rects repeats it per
 * redraw rectangle under a scissor: it refills the rectangle with the clear colour, skips
 * renderers whose picture misses it, and dims it when a dim pipeline is given.
 */
#include "core/renderer/svg/draw_clock.h"

#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/quad.h"

#include <functional>

namespace quarn {
namespace {

void bind_quad(const gpu::RenderPass& pass, const gpu::Pipelines& pipelines) {
  // Binds the shared quad's vertex buffer at slot 0 over its whole size.
  wgpuRenderPassEncoderSetVertexBuffer(pass.get(), 0, pipelines.vertex_buffer.get(), 0, WGPU_WHOLE_SIZE);
}

void draw_layer(const gpu::RenderPass& pass, const gpu::Pipelines& pipelines, const gpu::UploadedTexture& layer) {
  wgpuRenderPassEncoderSetPipeline(pass.get(), pipelines.static_pipeline.get());
  wgpuRenderPassEncoderSetBindGroup(pass.get(), 0, layer.bind_group.get(), 0, nullptr);
  // Draws the shared quad once with the layer's bind group.
  wgpuRenderPassEncoderDrawIndexed(pass.get(), gpu::quad_indices.size(), 1, 0, 0, 0);
}

// Whether renderer i draws: every one when empty.
using DrawsWithin = std::function<bool(std::size_t)>;

void record_clock(const gpu::RenderPass& pass, const gpu::Pipelines& pipelines, const LayerTextures& layers,
                  const ElementRenderers& renderers, const ClockTime& time, const DrawsWithin& draws = {}) {
  bind_quad(pass, pipelines);
  // The index buffer is bound once, as 16-bit indices. Only the vertex buffer is re-bound per
  // element.
  wgpuRenderPassEncoderSetIndexBuffer(pass.get(), pipelines.index_buffer.get(), WGPUIndexFormat::Uint16, 0,
                                      WGPU_WHOLE_SIZE);
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    // An element may have bound a vertex buffer of its own.
    bind_quad(pass, pipelines);
    // Missing or null layers are skipped, and the layer is drawn even when its renderer is
    // filtered out below.
    if (i < layers.size() && layers[i]) draw_layer(pass, pipelines, *layers[i]);
    if (draws && !draws(i)) continue;
    element::ElementRenderer& renderer = *renderers[i];
    // Renderers that use a transform get the dynamic pipeline; the rest get the static one.
    const gpu::RenderPipeline& pipeline =
        renderer.uses_transform() ? pipelines.dynamic_pipeline : pipelines.static_pipeline;
    wgpuRenderPassEncoderSetPipeline(pass.get(), pipeline.get());
    renderer.draw(pass, time);
  }
}

}  // namespace

void draw_clock(const gpu::CommandEncoder& encoder, const gpu::TextureView& target, const gpu::Pipelines& pipelines,
                const WGPUColor& clear, const LayerTextures& layers, const ElementRenderers& renderers,
                const ClockTime& time) {
  const gpu::RenderPass pass = gpu::begin_render_pass(encoder, "SvgClock Render Pass", target, clear);
  record_clock(pass, pipelines, layers, renderers, time);
  wgpuRenderPassEncoderEnd(pass.get());
}

void draw_clock_in_rects(const gpu::CommandEncoder& encoder, const gpu::TextureView& target,
                         const gpu::Pipelines& pipelines, const gpu::FillPipeline& fill, const WGPUColor& clear,
                         const LayerTextures& layers, const ElementRenderers& renderers, const ClockTime& time,
                         const RedrawRects& redraw, const FrameDim& dim) {
  // With no rectangles, no pass is encoded at all.
  if (redraw.rects.empty()) return;
  const gpu::RenderPass pass = gpu::begin_render_pass(encoder, "SvgClock Redraw Pass", target);
  for (const element::WindowRect& rect : redraw.rects) {
    // Rectangles lie inside the target, so their corners are not negative.
    gpu::set_scissor(pass, static_cast<std::uint32_t>(rect.x), static_cast<std::uint32_t>(rect.y), rect.width,
                     rect.height);
    // This pass has no clear of its own, so filling with the clear colour inside the scissor
    // replaces the stale pixels first.
    gpu::draw_fill(fill, pass, clear);
    const auto reaches_in = [&](std::size_t i) {
      // Renderers beyond the pictures list always draw, while a picture with no rectangle never
      // draws in any redraw rectangle.
      if (i >= redraw.pictures.size()) return true;
      const std::optional<element::WindowRect>& picture = redraw.pictures[i].rect;
      return picture && element::rects_overlap(*picture, rect);
    };
    record_clock(pass, pipelines, layers, renderers, time, reaches_in);
    // Dimming is applied per rectangle, after the clock, under the same scissor.
    if (dim.pipeline != nullptr) gpu::draw_dim_in(*dim.pipeline, pass, dim.brightness);
  }
  wgpuRenderPassEncoderEnd(pass.get());
}

}  // namespace quarn
