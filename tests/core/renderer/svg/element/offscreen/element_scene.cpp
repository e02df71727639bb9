/*
 * Sets up an offscreen scene for element renderers on the test GPU. The constructor parses the SVG
 * text once and creates the pipelines for one texture format. context() hands renderers a
 * PrepareContext over that drawing and one shared glyph set cache. draw() updates the renderers,
 * draws them into a transparent target and reads the image back. context() stores the clock size
 * it was given, which the next draw() uses for the clock quad, so for a clock smaller than the
 * window a context must be taken before drawing.
 */
#include "tests/core/renderer/svg/element/offscreen/element_scene.h"

#include "core/renderer/gpu/quad.h"

#include <fmt/format.h>

namespace quarn::element::testing {

// The pipelines and the offscreen target must share this format.
constexpr auto format = WGPUTextureFormat::BGRA8Unorm;

std::string svg(int width, int height, const std::string& body) {
  // The viewBox repeats the size, so one SVG unit is one unit of the stated width and height.
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
                     "{2}</svg>",
                     width, height, body);
}

ElementScene::ElementScene(const gpu::GpuDevice& gpu, std::string text, std::uint32_t window_width,
                           std::uint32_t window_height)
    : gpu_(gpu),
      text_(std::move(text)),
      pipelines_(gpu::create_pipelines(gpu.device, format)),
      window_width_(window_width),
      window_height_(window_height),
      clock_width_(window_width),
      clock_height_(window_height) {
  auto drawing = raster::parse_drawing(text_);
  // A parse failure fails the test without throwing, and drawing_ is set only when parsing
  // succeeds.
  EXPECT_TRUE(drawing.ok()) << drawing.error().message;
  if (drawing.ok()) drawing_ = std::make_unique<raster::Drawing>(std::move(*drawing));
}

PrepareContext ElementScene::context() const {
  return context(window_width_, window_height_, window_width_, window_height_);
}

PrepareContext ElementScene::context(std::uint32_t box_width, std::uint32_t box_height, std::uint32_t clock_width,
                                     std::uint32_t clock_height) const {
  // The mutable members let a const call record the clock size for the next draw().
  clock_width_ = clock_width;
  clock_height_ = clock_height;
  return {gpu_.device,   gpu_.queue,     pipelines_, text_,      *drawing_,   *cache_,
          window_width_, window_height_, box_width,  box_height, clock_width, clock_height};
}

gpu::Image ElementScene::draw(std::span<ElementRenderer* const> renderers, ClockTime time) {
  // Every renderer is updated through the queue before the render pass starts, so all writes are
  // queued ahead of the pass that uses them.
  for (ElementRenderer* renderer : renderers) renderer->update(gpu_.queue, time);
  gpu::write_quad(gpu_.queue, pipelines_, clock_width_, clock_height_, window_width_, window_height_);
  gpu::OffscreenTarget target = gpu::testing::make_target(gpu_, format, window_width_, window_height_);
  gpu::testing::render(gpu_, target, WGPUColor{0, 0, 0, 0}, [&](WGPURenderPassEncoder raw) {
    // The extra reference lets pass, which adopts the encoder, hold a reference of its own beside
    // the one render() keeps.
    wgpuRenderPassEncoderAddRef(raw);
    const gpu::RenderPass pass = gpu::RenderPass::adopt(raw);
    for (ElementRenderer* renderer : renderers) {
      // Each renderer picks the transform or the plain pipeline, and the vertex and index buffers
      // are bound again after each pipeline change.
      const gpu::RenderPipeline& pipeline =
          renderer->uses_transform() ? pipelines_.dynamic_pipeline : pipelines_.static_pipeline;
      wgpuRenderPassEncoderSetPipeline(raw, pipeline.get());
      wgpuRenderPassEncoderSetVertexBuffer(raw, 0, pipelines_.vertex_buffer.get(), 0, WGPU_WHOLE_SIZE);
      wgpuRenderPassEncoderSetIndexBuffer(raw, pipelines_.index_buffer.get(), WGPUIndexFormat::Uint16, 0,
                                          WGPU_WHOLE_SIZE);
      renderer->draw(pass, time);
    }
  });
  return gpu::testing::read(gpu_, target);
}

ValueExpression formula(std::string_view text) {
  auto compiled = ValueExpression::compile(text, Settings());
  EXPECT_TRUE(compiled.ok()) << compiled.error().message;
  return std::move(compiled).value();
}

ClockElement glyph_element(std::string id, std::string_view value, std::string prefix, DrawingPoint position,
                           std::optional<FadeDuration> fade) {
  // The marker's name is the element id followed by "_at", and the glyph set's prefix is the
  // sprite's frame prefix.
  GlyphPlacement placement{prefix, id + "_at", position, fade};
  return {std::move(id), {ElementTransform::Sprite{formula(value), std::move(prefix), std::move(placement)}}};
}

}  // namespace quarn::element::testing
