/*
 * Draws a 4x4 picture 1:1 into an offscreen old frame. It then runs the crossfade pipeline over a
 * frame cleared to black, with the old frame bound at opacity 0.25. Each result pixel must be a
 * quarter of the old colour plus three quarters of black. The crossfade bind group pairs the old
 * frame's view with a uniform buffer of four opacities.
 */
#include "core/renderer/gpu/buffers.h"
#include "core/renderer/gpu/crossfade_pipeline.h"
#include "core/renderer/gpu/quad.h"
#include "tests/core/renderer/gpu/offscreen/drawing.h"

#include <array>
#include <span>

namespace quarn::gpu::testing {
namespace {

constexpr auto format = WGPUTextureFormat::BGRA8Unorm;

// Binding 0 is the old frame's texture view and binding 1 is the 16-byte uniform buffer holding
// the opacity four times. The bind group is made against the crossfade pipeline's own layout.
BindGroup crossfade_group(const GpuDevice& gpu, const CrossfadePipeline& crossfade, const TextureView& old_frame,
                          float opacity) {
  const std::array<float, 4> opacities{opacity, opacity, opacity, opacity};
  Buffer buffer = create_buffer_with_data(gpu.device, "Test Opacity", WGPUBufferUsage::Uniform,
                                          std::as_bytes(std::span(opacities)));
  std::array<WGPUBindGroupEntry, 2> entries{};
  entries[0] = {nullptr, 0, nullptr, 0, WGPU_WHOLE_SIZE, nullptr, old_frame.get()};
  entries[1] = {nullptr, 1, buffer.get(), 0, sizeof(opacities), nullptr, nullptr};
  WGPUBindGroupDescriptor descriptor{nullptr, {nullptr, WGPU_STRLEN}, crossfade.layout.get(), entries.size(),
                                     entries.data()};
  return BindGroup::adopt(wgpuDeviceCreateBindGroup(gpu.device.get(), &descriptor));
}

using CrossfadePipelineTest = GpuTest;

TEST_F(CrossfadePipelineTest, LaysTheOldFrameOverTheNewOneByOpacity) {
  // The old frame: every pixel its own opaque colour, drawn 1:1 from a picture.
  Picture old_picture(4, 4);
  for (std::uint32_t y = 0; y < 4; ++y) {
    for (std::uint32_t x = 0; x < 4; ++x) {
      // Red steps 0, 80, 160 and 240 along x, green does the same along y, and blue stays at 200,
      // so every pixel differs.
      old_picture.set(x, y, {static_cast<std::uint8_t>(x * 80), static_cast<std::uint8_t>(y * 80), 200, 255});
    }
  }
  Pipelines pipelines = create_pipelines(gpu().device, format);
  UploadedTexture old_texture = upload(gpu(), old_picture);
  OffscreenTarget old_frame = make_target(gpu(), format, 4, 4);
  // The static pipeline draws the picture 1:1, so the old frame holds exactly these texels.
  render(gpu(), old_frame, WGPUColor{0, 0, 0, 1}, [&](WGPURenderPassEncoder pass) {
    draw_quad(pass, pipelines, pipelines.static_pipeline, {{old_texture.bind_group}});
  });

  CrossfadePipeline crossfade = create_crossfade_pipeline(gpu().device, format);
  BindGroup group = crossfade_group(gpu(), crossfade, old_frame.view(), 0.25f);
  OffscreenTarget frame = make_target(gpu(), format, 4, 4);
  render(gpu(), frame, WGPUColor{0, 0, 0, 1}, [&](WGPURenderPassEncoder pass) {
    wgpuRenderPassEncoderSetPipeline(pass, crossfade.pipeline.get());
    wgpuRenderPassEncoderSetBindGroup(pass, 0, group.get(), 0, nullptr);
    // Three vertices with no vertex or index buffer bound, so the shader derives the positions
    // from the vertex index.
    wgpuRenderPassEncoderDraw(pass, 3, 1, 0, 0);
  });
  Image image = read(gpu(), frame);

  // 0.25 x old + 0.75 x black.
  for (std::uint32_t y = 0; y < 4; ++y) {
    for (std::uint32_t x = 0; x < 4; ++x) {
      // A quarter of 80 per step is 20 and a quarter of 200 is 50. Alpha stays 255 because both
      // the old frame and the black clear are opaque.
      const Pixel expected{static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 20), 50, 255};
      EXPECT_TRUE(pixel_near(image, x, y, expected));
    }
  }
}

}  // namespace
}  // namespace quarn::gpu::testing
