/*
 * Uploads 24 pictures on a worker thread through the shared device and queue while the main thread
 * keeps rendering. It then draws each uploaded texture in turn and checks its colour. Results go
 * into a plain vector that the main thread reads only after join(). While both threads run, the
 * atomic worker_done flag is the only value they both touch.
 */
#include "core/renderer/gpu/quad.h"
#include "tests/core/renderer/gpu/offscreen/drawing.h"

#include <atomic>
#include <thread>
#include <vector>

namespace quarn::gpu::testing {
namespace {

constexpr auto format = WGPUTextureFormat::BGRA8Unorm;
constexpr Pixel red{255, 0, 0, 255};

using ThreadedUploadTest = GpuTest;

TEST_F(ThreadedUploadTest, TexturesUploadedOnAWorkerSampleCorrectlyWhileTheMainThreadDraws) {
  Pipelines pipelines = create_pipelines(gpu().device, format);
  UploadedTexture main_texture = upload(gpu(), Picture(16, 16, red));
  OffscreenTarget target = make_target(gpu(), format, 32, 32);

  // The worker uploads pictures of its own colours while the main thread keeps
  // drawing and submitting frames through the same device and queue.
  constexpr int uploads = 24;
  std::vector<Result<UploadedTexture>> uploaded;
  std::atomic<bool> worker_done = false;
  std::thread worker([&] {
    for (int i = 0; i < uploads; ++i) {
      // i runs up to 23, so the level peaks at 230 and still fits a byte; picture widths run from
      // 192 to 215 as i grows.
      const auto level = static_cast<std::uint8_t>(i * 10);
      Picture picture(192 + i, 160, {0, level, 255, 255});
      uploaded.push_back(upload_texture(gpu().device, gpu().queue, picture.view(), "Worker Picture"));
    }
    worker_done = true;
  });
  int frames = 0;
  // At least ten frames are drawn, and drawing goes on until the worker reports it is done.
  while (!worker_done || frames < 10) {
    render(gpu(), target, WGPUColor{0, 0, 0, 1}, [&](WGPURenderPassEncoder pass) {
      draw_quad(pass, pipelines, pipelines.static_pipeline, {{main_texture.bind_group}});
    });
    ++frames;
  }
  worker.join();
  EXPECT_TRUE(pixel_near(read(gpu(), target), 5, 7, red));

  ASSERT_EQ(uploaded.size(), std::size_t{uploads});
  for (int i = 0; i < uploads; ++i) {
    ASSERT_TRUE(uploaded[i].ok()) << uploaded[i].error().message;
    render(gpu(), target, WGPUColor{0, 0, 0, 1}, [&](WGPURenderPassEncoder pass) {
      draw_quad(pass, pipelines, pipelines.static_pipeline, {{uploaded[i].value().bind_group}});
    });
    const auto level = static_cast<std::uint8_t>(i * 10);
    // Each texture is drawn over the whole 32 x 32 target, so pixel (16, 16) holds that picture's
    // colour.
    EXPECT_TRUE(pixel_near(read(gpu(), target), 16, 16, {0, level, 255, 255})) << "picture " << i;
  }
}

}  // namespace
}  // namespace quarn::gpu::testing
