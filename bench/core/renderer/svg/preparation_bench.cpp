// Preparing the built-in face for a 1920 x 1080 window, as the workers do it: the
// first look (style evaluation), the preview (layers at a third of the box and every
// element renderer), alone and with its pictures drawn ahead as the program does,
// and the full-size background; and the parts of the preview. Each runs on the
// benchmark's thread, with the real element renderers on the GPU.

#include "base/log.h"
#include "bench/support/builtin_face.h"
#include "core/renderer/gpu/gpu_context.h"
#include "core/renderer/gpu/process_events.h"
#include "core/renderer/svg/clock_sizes.h"
#include "core/renderer/svg/evaluate_style.h"
#include "core/renderer/svg/preview_ahead.h"
#include "core/renderer/svg/render_layers.h"
#include "core/renderer/svg/workers.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace quarn {
namespace {

constexpr auto format = WGPUTextureFormat::BGRA8Unorm;
constexpr std::uint32_t window_width = 1920;
constexpr std::uint32_t window_height = 1080;
constexpr ClockTime time{10, 8, 30, 0};

struct Bench {
  gpu::GpuDevice gpu;
  gpu::SharedPipelines pipelines;
  FaceState state;  // before the first evaluation
  StyleChange::Changed look;
};

Result<FaceState> builtin_face_state() {
  Result<bench_support::CroppedFace> face = bench_support::cropped_builtin_face();
  if (!face.ok()) return forward_error(std::move(face));
  return FaceState{std::move(face->text), std::move(face->metadata), std::nullopt, 0};
}

const Bench* bench() {
  static const Bench* made = []() -> const Bench* {
    // VANTREL_LOG=debug shows the time each element renderer takes to prepare.
    log::install(log::read_environment());
    auto gpu = gpu::set_up_headless_gpu();
    auto state = builtin_face_state();
    if (!gpu.ok() || !state.ok()) return nullptr;
    FaceState evaluated = *state;
    StyleChange change = evaluate_style(evaluated, time);
    if (change.changed() == nullptr) return nullptr;
    auto pipelines = std::make_shared<const gpu::Pipelines>(gpu::create_pipelines(gpu->device, format));
    return new Bench{std::move(gpu).value(), std::move(pipelines), std::move(state).value(),
                     std::move(*change.changed())};
  }();
  return made;
}

// Lets the GPU finish the uploads of an iteration before the next one starts.
void wait_for_gpu(const Bench& b) { (void)gpu::wait_for_queue(b.gpu.instance, b.gpu.queue); }

void BM_FirstLook(benchmark::State& state) {
  const Bench* b = bench();
  if (b == nullptr) return state.SkipWithError("no GPU device or no face");
  for (auto _ : state) {
    FaceState face = b->state;
    StyleChange change = evaluate_style(face, time);
    benchmark::DoNotOptimize(change);
  }
}
BENCHMARK(BM_FirstLook)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewPreparation(benchmark::State& state) {
  const Bench* b = bench();
  if (b == nullptr) return state.SkipWithError("no GPU device or no face");
  for (auto _ : state) {
    PreviewJob job{make_channel<WorkerMessage>().sender, b->look.layer_texts, b->look.style_text, b->look.elements,
                   b->gpu.device, b->gpu.queue, b->pipelines, window_width, window_height, b->look.scale};
    WorkerMessage message = prepare_preview(job, standard_element_renderers());
    if (std::holds_alternative<WorkerMessage::Failed>(message.variant)) {
      return state.SkipWithError(std::get<WorkerMessage::Failed>(message.variant).message.c_str());
    }
    wait_for_gpu(*b);
  }
}
BENCHMARK(BM_PreviewPreparation)->Unit(benchmark::kMillisecond)->UseRealTime();

// As the program prepares its first picture: the layers and glyph frames drawn ahead
// on threads of their own (as many as the argument, 0 for the program's choice) while
// the worker uploads them.
void BM_PreviewPreparationAhead(benchmark::State& state) {
  const Bench* b = bench();
  if (b == nullptr) return state.SkipWithError("no GPU device or no face");
  for (auto _ : state) {
    PreviewAhead ahead = spawn_preview_ahead({b->look.layer_texts, b->look.style_text, b->look.elements,
                                              {window_width, window_height}, b->look.scale,
                                              static_cast<unsigned>(state.range(0))});
    PreviewJob job{make_channel<WorkerMessage>().sender, b->look.layer_texts, b->look.style_text, b->look.elements,
                   b->gpu.device, b->gpu.queue, b->pipelines, window_width, window_height, b->look.scale,
                   std::move(ahead.pictures)};
    WorkerMessage message = prepare_preview(job, standard_element_renderers());
    if (std::holds_alternative<WorkerMessage::Failed>(message.variant)) {
      return state.SkipWithError(std::get<WorkerMessage::Failed>(message.variant).message.c_str());
    }
    wait_for_gpu(*b);
  }
}
BENCHMARK(BM_PreviewPreparationAhead)->Arg(0)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewLayers(benchmark::State& state) {
  const Bench* b = bench();
  if (b == nullptr) return state.SkipWithError("no GPU device or no face");
  const raster::PixelSize preview = preview_size(box_size(window_width, window_height, b->look.scale));
  for (auto _ : state) {
    auto layers = render_layers(b->look.layer_texts, preview.width, preview.height);
    benchmark::DoNotOptimize(layers);
  }
}
BENCHMARK(BM_PreviewLayers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ElementRenderers(benchmark::State& state) {
  const Bench* b = bench();
  if (b == nullptr) return state.SkipWithError("no GPU device or no face");
  auto sizes = clock_sizes(b->look.layer_texts, window_width, window_height, b->look.scale);
  if (!sizes.ok()) return state.SkipWithError(sizes.error().message.c_str());
  const RendererSizes renderer_sizes{{window_width, window_height}, sizes->box, sizes->clock};
  for (auto _ : state) {
    auto renderers = create_element_renderers(b->gpu.device, b->gpu.queue, *b->pipelines, b->look.style_text,
                                              b->look.elements, renderer_sizes);
    if (!renderers.ok()) return state.SkipWithError(renderers.error().message.c_str());
    wait_for_gpu(*b);
  }
}
BENCHMARK(BM_ElementRenderers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullSizeBackground(benchmark::State& state) {
  const Bench* b = bench();
  if (b == nullptr) return state.SkipWithError("no GPU device or no face");
  const raster::PixelSize box = box_size(window_width, window_height, b->look.scale);
  for (auto _ : state) {
    WorkerMessage message =
        render_full_background({make_channel<WorkerMessage>().sender, b->look.layer_texts, box.width, box.height});
    if (std::holds_alternative<WorkerMessage::Failed>(message.variant)) {
      return state.SkipWithError(std::get<WorkerMessage::Failed>(message.variant).message.c_str());
    }
  }
}
BENCHMARK(BM_FullSizeBackground)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quarn
