// The cost of a clock-like frame offscreen: 30 textured quads and the full-window
// dim pass at 1920 x 1080, waited for until the GPU is done; and of one upload.

#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/dim_pipeline.h"
#include "core/renderer/gpu/gpu_context.h"
#include "core/renderer/gpu/offscreen_target.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/gpu/process_events.h"
#include "core/renderer/gpu/quad.h"
#include "core/renderer/gpu/texture_upload.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace quarn::gpu {
namespace {

constexpr auto format = WGPUTextureFormat::BGRA8Unorm;

const GpuDevice* bench_gpu() {
  static const GpuDevice* gpu = [] {
    auto made = set_up_headless_gpu();
    return made ? new GpuDevice(std::move(*made)) : nullptr;
  }();
  return gpu;
}

std::vector<std::uint8_t> picture_bytes(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> bytes(std::size_t{4} * width * height);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  return bytes;
}

bool draw_clock_frame(const GpuDevice& gpu, const Pipelines& pipelines, const DimPipeline& dim,
                      const std::vector<UploadedTexture>& textures, const OffscreenTarget& target) {
  CommandEncoder encoder = create_command_encoder(gpu.device, "Bench Encoder");
  {
    RenderPass pass = begin_render_pass(encoder, "Bench Pass", target.view(), WGPUColor{0, 0, 0, 1});
    wgpuRenderPassEncoderSetPipeline(pass.get(), pipelines.static_pipeline.get());
    wgpuRenderPassEncoderSetVertexBuffer(pass.get(), 0, pipelines.vertex_buffer.get(), 0, WGPU_WHOLE_SIZE);
    wgpuRenderPassEncoderSetIndexBuffer(pass.get(), pipelines.index_buffer.get(), WGPUIndexFormat::Uint16, 0,
                                        WGPU_WHOLE_SIZE);
    for (const UploadedTexture& texture : textures) {
      wgpuRenderPassEncoderSetBindGroup(pass.get(), 0, texture.bind_group.get(), 0, nullptr);
      wgpuRenderPassEncoderDrawIndexed(pass.get(), 6, 1, 0, 0, 0);
    }
    wgpuRenderPassEncoderEnd(pass.get());
  }
  draw_dim(dim, encoder, target.view(), 0.5f);
  submit(gpu.queue, encoder);
  return wait_for_queue(gpu.instance, gpu.queue).ok();
}

void BM_ClockFrame(benchmark::State& state) {
  const GpuDevice* gpu = bench_gpu();
  if (gpu == nullptr) return state.SkipWithError("no GPU device");
  Pipelines pipelines = create_pipelines(gpu->device, format);
  DimPipeline dim = create_dim_pipeline(gpu->device, format);
  write_quad(gpu->queue, pipelines, 1600, 900, 1920, 1080);
  const std::vector<std::uint8_t> bytes = picture_bytes(256, 256);
  std::vector<UploadedTexture> textures;
  for (int i = 0; i < 30; ++i) textures.push_back(*upload_texture(gpu->device, gpu->queue, {bytes, 256, 256}, "Bench"));
  auto target = OffscreenTarget::create(gpu->device, format, 1920, 1080);

  // The first frame compiles the shaders for the rasteriser; it is not timed.
  if (!draw_clock_frame(*gpu, pipelines, dim, textures, *target)) return state.SkipWithError("no frame");
  for (auto _ : state) {
    if (!draw_clock_frame(*gpu, pipelines, dim, textures, *target)) return state.SkipWithError("no frame");
  }
}
BENCHMARK(BM_ClockFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UploadTexture(benchmark::State& state) {
  const GpuDevice* gpu = bench_gpu();
  if (gpu == nullptr) return state.SkipWithError("no GPU device");
  const auto side = static_cast<std::uint32_t>(state.range(0));
  const std::vector<std::uint8_t> bytes = picture_bytes(side, side);
  // As in the program, a living bundle keeps the implementation's one texture
  // layout alive, so that the uploads share its descriptor pools.
  Pipelines pipelines = create_pipelines(gpu->device, format);
  for (auto _ : state) {
    auto uploaded = upload_texture(gpu->device, gpu->queue, {bytes, side, side}, "Bench");
    benchmark::DoNotOptimize(uploaded);
  }
  if (!wait_for_queue(gpu->instance, gpu->queue)) state.SkipWithError("the GPU did not finish");
}
BENCHMARK(BM_UploadTexture)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace quarn::gpu

namespace quarn::gpu {
namespace {

// A glyph set's worth of frame pictures (121 of 316 x 346, as the built-in face's
// digits at 1920 x 1080) uploaded in runs of the argument's number of pictures (0:
// each by a queue write of its own), waited for until the GPU is done.
void BM_UploadGlyphSet(benchmark::State& state) {
  const GpuDevice* gpu = bench_gpu();
  if (gpu == nullptr) return state.SkipWithError("no GPU device");
  constexpr std::uint32_t width = 316;
  constexpr std::uint32_t height = 346;
  constexpr std::size_t frames = 121;
  const std::vector<std::uint8_t> bytes = picture_bytes(width, height);
  Pipelines pipelines = create_pipelines(gpu->device, format);
  const auto run = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    std::vector<UploadedTexture> textures;
    for (std::size_t first = 0; first < frames;) {
      const std::size_t count = run == 0 ? 1 : std::min(run, frames - first);
      if (run == 0) {
        textures.push_back(*upload_texture(gpu->device, gpu->queue, {bytes, width, height}, "Bench"));
      } else {
        std::vector<PixmapView> pixmaps(count, PixmapView{bytes, width, height});
        std::vector<std::string> labels(count, "Bench");
        auto uploaded = upload_textures(gpu->device, gpu->queue, pixmaps, labels);
        if (!uploaded) return state.SkipWithError(uploaded.error().message.c_str());
        for (UploadedTexture& texture : *uploaded) textures.push_back(std::move(texture));
      }
      first += count;
    }
    if (!wait_for_queue(gpu->instance, gpu->queue)) state.SkipWithError("the GPU did not finish");
  }
}
BENCHMARK(BM_UploadGlyphSet)->Arg(0)->Arg(4)->Arg(8)->Arg(9)->Arg(19)->Arg(121)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quarn::gpu
