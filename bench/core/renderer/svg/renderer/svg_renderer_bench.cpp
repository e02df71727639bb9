// The SVG renderer of the built-in face in a 1920 x 1080 frame, drawn offscreen on
// the GPU: from renderer creation to the assembled renderer (the preview), and to the
// first frame at full size; and one frame while the seconds plate turns, on the main
// thread alone and, with the GPU's work, in the whole process, drawn again only where
// it changed and drawn whole.

#include "assets/builtin_face.h"
#include "base/log.h"
#include "core/renderer/gpu/process_events.h"
#include "core/renderer/svg/create_svg_renderer.h"
#include "core/renderer/svg/offscreen_frame_target.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace quarn {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t width = 1920;
constexpr std::uint32_t height = 1080;
constexpr ClockTime still{10, 8, 30, 600};

Settings settings() {
  return resolve_auto_time_format(fill_default_settings(Settings(), builtin_settings()),
                                  [] { return TimeFormat::Hours24; });
}

// Renderer creation and its preparation polled every millisecond until assembled; the
// GPU it runs on goes to `gpu` when asked for.
std::unique_ptr<SvgRenderer> assembled(benchmark::State& state, gpu::GpuDevice* gpu = nullptr) {
  auto pending = create_svg_renderer(builtin_face_text(), settings(), offscreen_gpu_set_up(width, height));
  if (!pending.ok()) {
    state.SkipWithError(pending.error().message.c_str());
    return nullptr;
  }
  for (;;) {
    SvgPreparationPoll poll = poll_preparation(*pending);
    if (auto* ready = std::get_if<std::unique_ptr<SvgRenderer>>(&poll)) {
      if (gpu != nullptr) *gpu = pending->gpu.gpu;
      return std::move(*ready);
    }
    if (auto* failed = std::get_if<PreparationFailed>(&poll)) {
      state.SkipWithError(failed->message.c_str());
      return nullptr;
    }
    std::this_thread::sleep_for(1ms);
  }
}

// The assembled renderer once its full-size background, new look and crossfade are
// done, so that what is measured next is frames alone.
std::unique_ptr<SvgRenderer> settled(benchmark::State& state, gpu::GpuDevice& gpu) {
  std::unique_ptr<SvgRenderer> renderer = assembled(state, &gpu);
  if (!renderer) return nullptr;
  while (renderer->background_pending() || renderer->background_worker_running() ||
         renderer->style_worker_running() || renderer->crossfading()) {
    renderer->render(still);
    std::this_thread::sleep_for(1ms);
  }
  return renderer;
}

void to_assembled_renderer(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<SvgRenderer> renderer = assembled(state);
    benchmark::DoNotOptimize(renderer.get());
  }
}
BENCHMARK(to_assembled_renderer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Frames rendered every millisecond from the assembled renderer until the full-size
// background has replaced the preview layers.
void to_first_full_size_frame(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<SvgRenderer> renderer = assembled(state);
    if (!renderer) return;
    do {
      renderer->render(still);
      std::this_thread::sleep_for(1ms);
    } while (renderer->background_pending() || renderer->background_worker_running());
  }
}
BENCHMARK(to_first_full_size_frame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// One frame at a time in the first 300 ms of a second, when the seconds plate turns,
// each frame 7 ms later than the one before; the GPU finishes each frame before the
// next. The CPU time is the main thread's.
void frame_while_a_plate_turns(benchmark::State& state) {
  gpu::GpuDevice gpu;
  std::unique_ptr<SvgRenderer> renderer = settled(state, gpu);
  if (!renderer) return;
  std::uint32_t millisecond = 0;
  for (auto _ : state) {
    renderer->render({10, 8, 31, millisecond});
    millisecond = (millisecond + 7) % 300;
    state.PauseTiming();
    if (Status finished = gpu::wait_for_queue(gpu.instance, gpu.queue); !finished.ok()) {
      state.SkipWithError(finished.error().message.c_str());
    }
    state.ResumeTiming();
  }
}
BENCHMARK(frame_while_a_plate_turns)->Unit(benchmark::kMillisecond);

// The same frames until the GPU has finished each, the CPU time that of the whole
// process (lavapipe's rasteriser threads too): as the program draws them (argument 0,
// again only where they changed) and drawn whole (argument 1).
void frame_with_its_gpu_work(benchmark::State& state) {
  gpu::GpuDevice gpu;
  std::unique_ptr<SvgRenderer> renderer = settled(state, gpu);
  if (!renderer) return;
  const bool whole = state.range(0) == 1;
  std::uint32_t millisecond = 0;
  for (auto _ : state) {
    if (whole) renderer->draw_whole_next_frame();
    renderer->render({10, 8, 31, millisecond});
    millisecond = (millisecond + 7) % 300;
    if (Status finished = gpu::wait_for_queue(gpu.instance, gpu.queue); !finished.ok()) {
      state.SkipWithError(finished.error().message.c_str());
    }
  }
}
BENCHMARK(frame_with_its_gpu_work)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace quarn
