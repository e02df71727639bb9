/*
 * Tests the shared headless device and the helpers around it: adapter choice, waiting on the
 * queue, routing uncaptured WebGPU errors to the log, creating every pipeline without errors, and
 * refusing pixmaps that cannot become textures.
 */
#include "base/log.h"
#include "base/log_capture.h"
#include "core/renderer/gpu/adapter.h"
#include "core/renderer/gpu/buffers.h"
#include "core/renderer/gpu/crossfade_pipeline.h"
#include "core/renderer/gpu/dim_pipeline.h"
#include "core/renderer/gpu/log_target.h"
#include "core/renderer/gpu/process_events.h"
#include "tests/core/renderer/gpu/offscreen/drawing.h"

namespace quarn::gpu::testing {
namespace {

using DeviceTest = GpuTest;

TEST_F(DeviceTest, IsARealAdapterSharedSafelyBetweenThreads) {
  // The adapter must be on a real backend, and the device must have ImplicitDeviceSynchronization
  // so it can be used from more than one thread.
  EXPECT_NE(describe_adapter(gpu().adapter).backend, WGPUBackendType::Null);
  EXPECT_TRUE(wgpuDeviceHasFeature(gpu().device.get(), WGPUFeatureName::ImplicitDeviceSynchronization));
}

TEST_F(DeviceTest, AnAdapterOfTheNullBackendCountsAsNone) {
  // Asking for the Null backend is reported as NoAdapter, with the usual message prefix.
  auto adapter = request_adapter(gpu().instance, nullptr, WGPUBackendType::Null);
  ASSERT_FALSE(adapter.ok());
  EXPECT_EQ(adapter.error().kind, GpuFailure::NoAdapter);
  EXPECT_TRUE(adapter.error().message.starts_with("Failed to find adapter: ")) << adapter.error().message;
}

TEST_F(DeviceTest, WaitingForTheQueueEndsOnceTheSubmittedWorkIsDone) {
  OffscreenTarget target = make_target(gpu(), WGPUTextureFormat::RGBA8Unorm, 64, 64);
  // An empty pass that only clears the 64x64 target to red.
  render(gpu(), target, WGPUColor{1, 0, 0, 1}, [](WGPURenderPassEncoder) {});
  // Once the wait returns, the clear must be complete down to the far corner pixel.
  EXPECT_TRUE(wait_for_queue(gpu().instance, gpu().queue).ok());
  EXPECT_TRUE(pixel_near(read(gpu(), target), 63, 63, {255, 0, 0, 255}));
}

TEST_F(DeviceTest, UncapturedErrorsGoToTheLog) {
  log::LogCapture capture;
  // Mapping for reading cannot go with use as a vertex buffer.
  Buffer buffer = create_buffer(gpu().device, "Wrong Buffer", WGPUBufferUsage::MapRead | WGPUBufferUsage::Vertex, 16);
  // Processing events lets any pending error callback run before the log records are read.
  wgpuInstanceProcessEvents(gpu().instance.get());
  auto errors = capture.records(gpu::log_target, log::Level::error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].message.starts_with("WebGPU error (validation): ")) << errors[0].message;
}

TEST_F(DeviceTest, EveryPipelineIsMadeWithoutAnError) {
  log::LogCapture capture;
  // Both a plain and an sRGB format are tried, since the pipelines are built per target format.
  for (WGPUTextureFormat format : {WGPUTextureFormat::BGRA8Unorm, WGPUTextureFormat::RGBA8UnormSrgb}) {
    Pipelines pipelines = create_pipelines(gpu().device, format);
    CrossfadePipeline crossfade = create_crossfade_pipeline(gpu().device, format);
    DimPipeline dim = create_dim_pipeline(gpu().device, format);
    EXPECT_TRUE(pipelines.static_pipeline && pipelines.dynamic_pipeline && pipelines.fade_pipeline);
    EXPECT_TRUE(crossfade.pipeline && crossfade.layout && dim.pipeline);
  }
  wgpuInstanceProcessEvents(gpu().instance.get());
  // No record at warn level may appear on the GPU log target after every pipeline is made.
  EXPECT_TRUE(capture.records(gpu::log_target, log::Level::warn).empty());
}

TEST_F(DeviceTest, PicturesThatCannotBeTexturesAreRefused) {
  const std::vector<std::uint8_t> bytes(16);
  struct Case {
    PixmapView pixmap;
    const char* message;
  };
  for (const Case& c : {
           // Widths 0 and 8193 fall outside 1 to 8192, and 2x3 needs 2 x 3 x 4 = 24 bytes where
           // only 16 are given.
           Case{{bytes, 0, 4}, "Cannot upload a picture of 0x4 pixels: each side must be 1 to 8192"},
           Case{{bytes, 2, 3}, "Cannot upload a picture of 2x3 pixels from 16 bytes: it needs 24"},
           Case{{bytes, 8193, 1}, "Cannot upload a picture of 8193x1 pixels: each side must be 1 to 8192"},
       }) {
    auto uploaded = upload_texture(gpu().device, gpu().queue, c.pixmap, "Refused");
    ASSERT_FALSE(uploaded.ok());
    EXPECT_EQ(uploaded.error().message, c.message);
  }
}

}  // namespace
}  // namespace quarn::gpu::testing
