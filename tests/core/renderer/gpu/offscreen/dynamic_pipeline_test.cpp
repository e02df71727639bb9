#include "core/renderer/gpu/buffers.h"
#include "core/renderer/gpu/quad.h"
#include "core/renderer/gpu/uniforms.h"
#include "tests/core/renderer/gpu/offscreen/drawing.h"

#include <array>
#include <span>

namespace quarn::gpu::testing {
namespace {

constexpr auto format = WGPUTextureFormat::BGRA8Unorm;
constexpr WGPUColor opaque_blue{0, 0, 1, 1};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel yellow{255, 255, 0, 255};

BindGroup transform_group(const GpuDevice& gpu, const Pipelines& pipelines, const Transform& transform) {
  Buffer buffer = create_buffer_with_data(gpu.device, "Test Transform", WGPUBufferUsage::Uniform,
                                          std::as_bytes(std::span(&transform, 1)));
  WGPUBindGroupEntry entry{nullptr, 0, buffer.get(), 0, sizeof(Transform), nullptr, nullptr};
  WGPUBindGroupDescriptor descriptor{nullptr, {nullptr, WGPU_STRLEN}, pipelines.transform_layout.get(), 1, &entry};
  return BindGroup::adopt(wgpuDeviceCreateBindGroup(gpu.device.get(), &descriptor));
}

// Column-major 4 x 4 with the 2 x 2 block (column 0: a, b; column 1: c, d).
Transform transform_of(float a, float b, float c, float d, std::array<float, 4> pivot) {
  return {{a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, pivot};
}

Image draw_turned(const GpuDevice& gpu, const Picture& picture, const Transform& transform, std::uint32_t size) {
  Pipelines pipelines = create_pipelines(gpu.device, format);
  UploadedTexture texture = upload(gpu, picture);
  BindGroup turn = transform_group(gpu, pipelines, transform);
  OffscreenTarget target = make_target(gpu, format, size, size);
  render(gpu, target, opaque_blue, [&](WGPURenderPassEncoder pass) {
    draw_quad(pass, pipelines, pipelines.dynamic_pipeline, {{texture.bind_group}, {turn, true}});
  });
  return read(gpu, target);
}

using DynamicPipelineTest = GpuTest;

TEST_F(DynamicPipelineTest, TurnsANonSquareTextureByAQuarterWithoutShearAndLeavesTheOutsideEmpty) {
  // 4 x 2 texels: top row red | green, bottom row white | yellow.
  Picture picture(4, 2);
  picture.fill(0, 0, 2, 1, red);
  picture.fill(2, 0, 2, 1, green);
  picture.fill(0, 1, 2, 1, white);
  picture.fill(2, 1, 2, 1, yellow);
  // A quarter turn about the centre; the aspect 2 keeps the turn in square units,
  // so the 2:1 picture stands 1:2 in the middle of the square window.
  Image image = draw_turned(gpu(), picture, transform_of(0, 1, -1, 0, {0.5f, 0.5f, 2.0f, 0.0f}), 8);

  // Window columns 2..5 show the picture, its top row on the right; window rows
  // 0..3 show its left half. Pixels next to colour edges are left out, where the
  // linear sampler mixes neighbours.
  struct Case {
    std::uint32_t x, y;
    Pixel expected;
  };
  for (const Case& c : {Case{5, 1, red}, Case{5, 6, green}, Case{2, 1, white}, Case{2, 6, yellow}}) {
    EXPECT_TRUE(pixel_near(image, c.x, c.y, c.expected));
  }
  for (std::uint32_t y = 0; y < 8; ++y) {
    for (std::uint32_t x : {0u, 1u, 6u, 7u}) EXPECT_TRUE(pixel_near(image, x, y, blue));
  }
}

TEST_F(DynamicPipelineTest, TextureCoordinatesOfExactlyZeroAndOneCountAsInside) {
  // Doubling the offsets from the centre of a 2 x 2 window sends the pixel centres
  // at 0.25 and 0.75 to exactly 0 and 1.
  Image image = draw_turned(gpu(), Picture(2, 2, red), transform_of(2, 0, 0, 2, {0.5f, 0.5f, 1.0f, 0.0f}), 2);
  for (std::uint32_t y = 0; y < 2; ++y) {
    for (std::uint32_t x = 0; x < 2; ++x) EXPECT_TRUE(pixel_near(image, x, y, red));
  }
}

}  // namespace
}  // namespace quarn::gpu::testing
