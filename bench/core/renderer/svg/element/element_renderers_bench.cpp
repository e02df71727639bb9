// The element renderers of the built-in face on a 1920x1080 screen (the face fitted into
// the box of its default size, 90 percent): making and preparing all of them, as a
// preparation does; and one frame's update of all of them, as every frame does.

#include "base/numeric.h"
#include "bench/support/builtin_face.h"
#include "core/renderer/gpu/commands.h"
#include "core/renderer/gpu/gpu_context.h"
#include "core/renderer/gpu/process_events.h"
#include "core/renderer/svg/element/element_renderer.h"
#include "core/renderer/svg/element/glyph_set_cache.h"
#include "core/svg/raster/fit.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace quarn::element {
namespace {

constexpr std::uint32_t screen_width = 1920;
constexpr std::uint32_t screen_height = 1080;
constexpr auto format = WGPUTextureFormat::BGRA8Unorm;

const gpu::GpuDevice* bench_gpu() {
  static const gpu::GpuDevice* gpu = [] {
    auto made = gpu::set_up_headless_gpu();
    return made ? new gpu::GpuDevice(std::move(*made)) : nullptr;
  }();
  return gpu;
}

// The face as the renderers draw it: cropped to its bounds and parsed once, with its
// elements in drawing order.
struct Face {
  std::string text;
  std::unique_ptr<raster::Drawing> drawing;
  std::vector<ClockElement> elements;
};

Result<Face> load_face() {
  Result<bench_support::CroppedFace> cropped = bench_support::cropped_builtin_face();
  if (!cropped.ok()) return forward_error(std::move(cropped));
  Face face{std::move(cropped->text), nullptr, std::move(cropped->metadata.elements)};
  auto drawing = raster::parse_drawing(face.text);
  if (!drawing.ok()) return forward_error(std::move(drawing));
  face.drawing = std::make_unique<raster::Drawing>(std::move(*drawing));
  return face;
}

// Makes and prepares every element renderer of the face and the badge.
Result<std::vector<ElementRendererPtr>> prepare_all(const gpu::GpuDevice& gpu, const gpu::Pipelines& pipelines,
                                                    const Face& face) {
  const auto box = [](std::uint32_t side) { return rounded_cast<std::uint32_t>(static_cast<float>(side) * 0.9f); };
  const raster::PixelSize clock = raster::fitted_size(face.drawing->size(), box(screen_width), box(screen_height));
  GlyphSetCache cache;
  const PrepareContext context{gpu.device,  gpu.queue,    pipelines,     face.text,         *face.drawing,
                               cache,       screen_width, screen_height, box(screen_width), box(screen_height),
                               clock.width, clock.height};
  std::vector<ElementRendererPtr> renderers;
  for (const ClockElement& element : face.elements) {
    auto renderer = make_element_renderer(element);
    if (!renderer.ok()) return forward_error(std::move(renderer));
    renderers.push_back(std::move(*renderer));
  }
  renderers.push_back(make_badge_renderer());
  for (const ElementRendererPtr& renderer : renderers) {
    if (Status prepared = renderer->prepare(context); !prepared.ok()) return forward_error(std::move(prepared));
  }
  return renderers;
}

struct Setup {
  const gpu::GpuDevice* gpu = nullptr;
  std::unique_ptr<gpu::Pipelines> pipelines;
  Result<Face> face = fail("not loaded");
};

Setup& setup() {
  static Setup made = [] {
    Setup setup;
    setup.gpu = bench_gpu();
    if (setup.gpu != nullptr)
      setup.pipelines = std::make_unique<gpu::Pipelines>(gpu::create_pipelines(setup.gpu->device, format));
    setup.face = load_face();
    return setup;
  }();
  return made;
}

void BM_PrepareEveryElement(benchmark::State& state) {
  Setup& s = setup();
  if (s.gpu == nullptr) return state.SkipWithError("no GPU device");
  if (!s.face.ok()) return state.SkipWithError(s.face.error().message.c_str());
  for (auto _ : state) {
    auto renderers = prepare_all(*s.gpu, *s.pipelines, *s.face);
    if (!renderers.ok()) return state.SkipWithError(renderers.error().message.c_str());
    state.PauseTiming();
    state.counters["renderers"] = static_cast<double>(renderers->size());
    (void)gpu::wait_for_queue(s.gpu->instance, s.gpu->queue);
    renderers->clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PrepareEveryElement)->Unit(benchmark::kMillisecond)->Iterations(3);

// The frames of 16 ms from 12:34:59.000 on, through the turn of every plate to 12:35:00
// (the flaps change frames and fade) and on.
ClockTime frame_time(std::uint64_t frame) {
  const std::uint64_t ms = 59'000 + (frame % 128) * 16;
  return {12, ms >= 60'000 ? 35u : 34u, static_cast<std::uint32_t>(ms / 1000 % 60),
          static_cast<std::uint32_t>(ms % 1000)};
}

void BM_UpdateEveryElement(benchmark::State& state) {
  Setup& s = setup();
  if (s.gpu == nullptr) return state.SkipWithError("no GPU device");
  if (!s.face.ok()) return state.SkipWithError(s.face.error().message.c_str());
  // Prepared once for every run of this function.
  static Result<std::vector<ElementRendererPtr>> renderers = prepare_all(*s.gpu, *s.pipelines, *s.face);
  if (!renderers.ok()) return state.SkipWithError(renderers.error().message.c_str());
  std::uint64_t frame = 0;
  for (auto _ : state) {
    const ClockTime time = frame_time(frame++);
    for (const ElementRendererPtr& renderer : *renderers) renderer->update(s.gpu->queue, time);
    if (frame % 256 == 0) {
      // Hand the buffer writes to the GPU now and then, as each frame's submission does.
      state.PauseTiming();
      gpu::submit(s.gpu->queue, gpu::create_command_encoder(s.gpu->device, "Bench Encoder"));
      (void)gpu::wait_for_queue(s.gpu->instance, s.gpu->queue);
      state.ResumeTiming();
    }
  }
  state.counters["renderers"] = static_cast<double>(renderers->size());
}
BENCHMARK(BM_UpdateEveryElement)->Unit(benchmark::kMicrosecond);

// What the update of all of them spends in the face's formulas alone.
void BM_EvaluateEveryFormula(benchmark::State& state) {
  Setup& s = setup();
  if (!s.face.ok()) return state.SkipWithError(s.face.error().message.c_str());
  std::uint64_t frame = 0;
  for (auto _ : state) {
    const ClockTime time = frame_time(frame++);
    for (const ClockElement& element : s.face->elements) {
      const auto* sprite = element.transform.sprite();
      benchmark::DoNotOptimize(sprite ? sprite->value_expr.number(time)
                                      : element.transform.rotate()->angle_expr.number(time));
    }
  }
}
BENCHMARK(BM_EvaluateEveryFormula)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarn::element
