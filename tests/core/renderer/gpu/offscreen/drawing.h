#pragma once
// Test support for drawing offscreen: one GPU device per test process, pictures
// to upload, and draws of the quad pipelines.

#include "core/renderer/gpu/gpu_context.h"
#include "core/renderer/gpu/offscreen_target.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/gpu/texture_upload.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quarn::gpu::testing {

using Pixel = std::array<std::uint8_t, 4>;

// The device of this test process, made on first use; null (with the reason added
// as a test failure) when the machine has no usable GPU.
const GpuDevice* test_gpu();

class GpuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gpu_ = test_gpu();
    if (gpu_ == nullptr) GTEST_FAIL() << "no GPU device for the test";
  }
  const GpuDevice& gpu() const { return *gpu_; }

 private:
  const GpuDevice* gpu_ = nullptr;
};

// A picture of premultiplied RGBA pixels, all `fill` at first.
class Picture {
 public:
  Picture(std::uint32_t width, std::uint32_t height, Pixel fill = {0, 0, 0, 0});
  void set(std::uint32_t x, std::uint32_t y, Pixel pixel);
  // Fills the rectangle of w x h pixels at (x, y).
  void fill(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h, Pixel pixel);
  PixmapView view() const { return {bytes_, width_, height_}; }

 private:
  std::uint32_t width_;
  std::uint32_t height_;
  std::vector<std::uint8_t> bytes_;
};

UploadedTexture upload(const GpuDevice& gpu, const Picture& picture);
OffscreenTarget make_target(const GpuDevice& gpu, WGPUTextureFormat format, std::uint32_t width,
                            std::uint32_t height);
Image read(const GpuDevice& gpu, const OffscreenTarget& target);

// Records one render pass over the target (cleared first when `clear` is given),
// lets `draw` fill it, and submits it.
void render(const GpuDevice& gpu, const OffscreenTarget& target, std::optional<WGPUColor> clear,
            const std::function<void(WGPURenderPassEncoder)>& draw);

// In a pass: the quad of `pipelines` drawn with `pipeline` and the bind groups in
// order, each uniform group bound with the one dynamic offset 0 where asked.
struct BoundGroup {
  const BindGroup& group;
  bool dynamic_offset = false;
};
void draw_quad(WGPURenderPassEncoder pass, const Pipelines& pipelines, const RenderPipeline& pipeline,
               std::initializer_list<BoundGroup> groups);

// Every channel of the pixel at (x, y) within `tolerance` of `expected`.
::testing::AssertionResult pixel_near(const Image& image, std::uint32_t x, std::uint32_t y, Pixel expected,
                                      int tolerance = 1);

}  // namespace quarn::gpu::testing
