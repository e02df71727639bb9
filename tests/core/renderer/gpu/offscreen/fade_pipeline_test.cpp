/*
 * Renders a fade between two pictures offscreen and checks the pixels it leaves behind. draw_fade
 * builds everything anew on each call. It makes the pipelines and uploads both pictures. It binds
 * the two texture views with the fade sampler, and binds a uniform buffer holding the Fade. It
 * then draws one quad into a square target cleared to transparent and reads the target back. The
 * tests change only the Fade's two rectangles and its progress, and compare each pixel within
 * pixel_near's tolerance.
 */
#include "core/renderer/gpu/buffers.h"
#include "core/renderer/gpu/uniforms.h"
#include "tests/core/renderer/gpu/offscreen/drawing.h"

#include <array>
#include <span>

namespace quarn::gpu::testing {
namespace {

constexpr auto format = WGPUTextureFormat::BGRA8Unorm;
constexpr WGPUColor transparent{0, 0, 0, 0};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};

// Binding 0 takes the old picture's view, 1 the new one's and 2 the fade sampler, all under the
// fade digits layout; passing from and to the other way round would swap which picture fades out.
BindGroup digits_group(const GpuDevice& gpu, const Pipelines& pipelines, const UploadedTexture& from,
                       const UploadedTexture& to) {
  std::array<WGPUBindGroupEntry, 3> entries{};
  for (WGPUBindGroupEntry& entry : entries) entry.size = WGPU_WHOLE_SIZE;
  entries[0].binding = 0;
  entries[0].textureView = from.view.get();
  entries[1].binding = 1;
  entries[1].textureView = to.view.get();
  entries[2].binding = 2;
  entries[2].sampler = pipelines.fade_sampler.get();
  WGPUBindGroupDescriptor descriptor{nullptr, {nullptr, WGPU_STRLEN}, pipelines.fade_digits_layout.get(),
                                     entries.size(), entries.data()};
  return BindGroup::adopt(wgpuDeviceCreateBindGroup(gpu.device.get(), &descriptor));
}

// The Fade is copied byte for byte into a new uniform buffer, and the single entry binds exactly
// sizeof(Fade) bytes from offset 0 of that buffer.
BindGroup fade_group(const GpuDevice& gpu, const Pipelines& pipelines, const Fade& fade) {
  Buffer buffer = create_buffer_with_data(gpu.device, "Test Fade", WGPUBufferUsage::Uniform,
                                          std::as_bytes(std::span(&fade, 1)));
  WGPUBindGroupEntry entry{nullptr, 0, buffer.get(), 0, sizeof(Fade), nullptr, nullptr};
  WGPUBindGroupDescriptor descriptor{nullptr, {nullptr, WGPU_STRLEN}, pipelines.fade_uniform_layout.get(), 1,
                                     &entry};
  return BindGroup::adopt(wgpuDeviceCreateBindGroup(gpu.device.get(), &descriptor));
}

Image draw_fade(const GpuDevice& gpu, const Picture& from, const Picture& to, const Fade& fade,
                std::uint32_t size) {
  Pipelines pipelines = create_pipelines(gpu.device, format);
  UploadedTexture from_texture = upload(gpu, from);
  UploadedTexture to_texture = upload(gpu, to);
  BindGroup digits = digits_group(gpu, pipelines, from_texture, to_texture);
  BindGroup uniform = fade_group(gpu, pipelines, fade);
  OffscreenTarget target = make_target(gpu, format, size, size);
  render(gpu, target, transparent, [&](WGPURenderPassEncoder pass) {
    draw_quad(pass, pipelines, pipelines.fade_pipeline, {{digits}, {uniform, true}});
  });
  return read(gpu, target);
}

using FadePipelineTest = GpuTest;

TEST_F(FadePipelineTest, MixesThePremultipliedDigitsByProgress) {
  // The old digit covers the whole 4 x 4 window, the new one only its right half.
  struct Case {
    float progress;
    Pixel left, right;
  };
  // At 0.5 the old red is halved everywhere, giving premultiplied 128, 0, 0, 128; on the right the
  // new green adds its own half, giving 128, 128, 0, 255, while on the left nothing fills the
  // other half, so alpha stays 128. At 1.0 the left has no picture at all and is fully
  // transparent.
  for (const Case& c : {Case{0.0f, red, red}, Case{0.5f, {128, 0, 0, 128}, {128, 128, 0, 255}},
                        Case{1.0f, {0, 0, 0, 0}, green}}) {
    SCOPED_TRACE(c.progress);
    // The first rectangle puts the old picture over the whole 4 x 4 window; the second puts the
    // new one at x 2, two pixels wide, which is the right half.
    Fade fade{{0, 0, 4, 4}, {2, 0, 2, 4}, c.progress};
    Image image = draw_fade(gpu(), Picture(4, 4, red), Picture(2, 4, green), fade, 4);
    for (std::uint32_t y = 0; y < 4; ++y) {
      for (std::uint32_t x = 0; x < 4; ++x) EXPECT_TRUE(pixel_near(image, x, y, x < 2 ? c.left : c.right));
    }
  }
}

TEST_F(FadePipelineTest, TexelsAtExactlyZeroAndOneCountAsInside) {
  // A rectangle from pixel centre (0.5, 0.5) one pixel wide: the two pixel
  // centres of each axis fall on exactly 0 and 1.
  Fade fade{{0.5f, 0.5f, 1, 1}, {0.5f, 0.5f, 1, 1}, 0.0f};
  // At progress 0 only the old picture counts, so red in every pixel shows that both edge centres
  // were sampled as inside; a centre read as outside would stay transparent.
  Image image = draw_fade(gpu(), Picture(2, 2, red), Picture(2, 2, green), fade, 2);
  for (std::uint32_t y = 0; y < 2; ++y) {
    for (std::uint32_t x = 0; x < 2; ++x) EXPECT_TRUE(pixel_near(image, x, y, red));
  }
}

}  // namespace
}  // namespace quarn::gpu::testing
