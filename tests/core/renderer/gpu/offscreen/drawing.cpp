/*
 * Implements the offscreen test helpers: one headless GPU device per process, CPU-side RGBA
 * pictures, wrappers that report failed results as test failures, one-pass rendering into a
 * target, drawing the shared quad, and comparing pixels channel by channel. Failures are recorded
 * with EXPECT, so a test carries on past a failed step.
 */
#include "tests/core/renderer/gpu/offscreen/drawing.h"

#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/quad.h"

#include <cstdlib>

namespace quarn::gpu::testing {

const GpuDevice* test_gpu() {
  // Made once and never released: the device outlives every test of the process.
  static const GpuDevice* gpu = [] {
    auto made = set_up_headless_gpu();
    if (!made) {
      ADD_FAILURE() << made.error().message;
      // The cast makes both branches of the lambda return the same type.
      return static_cast<GpuDevice*>(nullptr);
    }
    return new GpuDevice(std::move(*made));
  }();
  return gpu;
}

Picture::Picture(std::uint32_t width, std::uint32_t height, Pixel fill_pixel)
    : width_(width), height_(height), bytes_(std::size_t{4} * width * height) {
  fill(0, 0, width, height, fill_pixel);
}

void Picture::set(std::uint32_t x, std::uint32_t y, Pixel pixel) {
  // Row-major, four bytes per pixel: (1, 2) in a picture 4 wide starts at (2 x 4 + 1) x 4 = 36.
  const std::size_t at = (std::size_t{y} * width_ + x) * 4;
  for (std::size_t i = 0; i < 4; ++i) bytes_[at + i] = pixel[i];
}

void Picture::fill(std::uint32_t x, std::uint32_t y, std::uint32_t w, std::uint32_t h, Pixel pixel) {
  for (std::uint32_t row = y; row < y + h; ++row) {
    for (std::uint32_t column = x; column < x + w; ++column) set(column, row, pixel);
  }
}

UploadedTexture upload(const GpuDevice& gpu, const Picture& picture) {
  auto uploaded = upload_texture(gpu.device, gpu.queue, picture.view(), "Test Picture");
  EXPECT_TRUE(uploaded.ok()) << uploaded.error().message;
  return std::move(uploaded).value();
}

OffscreenTarget make_target(const GpuDevice& gpu, WGPUTextureFormat format, std::uint32_t width,
                            std::uint32_t height) {
  auto target = OffscreenTarget::create(gpu.device, format, width, height);
  EXPECT_TRUE(target.ok()) << target.error().message;
  return std::move(target).value();
}

Image read(const GpuDevice& gpu, const OffscreenTarget& target) {
  auto image = target.read_back(gpu);
  EXPECT_TRUE(image.ok()) << image.error().message;
  // On failure it returns an empty Image, so callers' pixel checks fail cleanly rather than read
  // garbage.
  return image.ok() ? std::move(image).value() : Image{};
}

void render(const GpuDevice& gpu, const OffscreenTarget& target, std::optional<WGPUColor> clear,
            const std::function<void(WGPURenderPassEncoder)>& draw) {
  CommandEncoder encoder = create_command_encoder(gpu.device, "Test Encoder");
  {
    RenderPass pass = begin_render_pass(encoder, "Test Pass", target.view(), clear);
    draw(pass.get());
    wgpuRenderPassEncoderEnd(pass.get());
  }
  submit(gpu.queue, encoder);
}

void draw_quad(WGPURenderPassEncoder pass, const Pipelines& pipelines, const RenderPipeline& pipeline,
               std::initializer_list<BoundGroup> groups) {
  wgpuRenderPassEncoderSetPipeline(pass, pipeline.get());
  std::uint32_t index = 0;
  // The dynamic offsets array must point at storage that lives through the call, hence this named
  // zero.
  const std::uint32_t zero = 0;
  for (const BoundGroup& bound : groups) {
    // A group flagged dynamic gets one offset of 0; any other group gets none.
    wgpuRenderPassEncoderSetBindGroup(pass, index++, bound.group.get(), bound.dynamic_offset ? 1 : 0,
                                      bound.dynamic_offset ? &zero : nullptr);
  }
  wgpuRenderPassEncoderSetVertexBuffer(pass, 0, pipelines.vertex_buffer.get(), 0, WGPU_WHOLE_SIZE);
  // The quad's vertex and index buffers come from the pipelines, with 16-bit indices.
  wgpuRenderPassEncoderSetIndexBuffer(pass, pipelines.index_buffer.get(), WGPUIndexFormat::Uint16, 0,
                                      WGPU_WHOLE_SIZE);
  wgpuRenderPassEncoderDrawIndexed(pass, quad_indices.size(), 1, 0, 0, 0);
}

::testing::AssertionResult pixel_near(const Image& image, std::uint32_t x, std::uint32_t y, Pixel expected,
                                      int tolerance) {
  // Bounds are checked first, so pixel() is only called inside the image.
  if (x >= image.width || y >= image.height) {
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") lies outside the image";
  }
  const Pixel actual = image.pixel(x, y);
  for (std::size_t i = 0; i < 4; ++i) {
    // Each channel may differ by up to the tolerance, 1 by default, to allow for rounding on the
    // GPU.
    if (std::abs(int{actual[i]} - int{expected[i]}) > tolerance) {
      return ::testing::AssertionFailure()
             << "pixel (" << x << ", " << y << ") is (" << int{actual[0]} << ", " << int{actual[1]} << ", "
             << int{actual[2]} << ", " << int{actual[3]} << "), expected (" << int{expected[0]} << ", "
             << int{expected[1]} << ", " << int{expected[2]} << ", " << int{expected[3]} << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quarn::gpu::testing
