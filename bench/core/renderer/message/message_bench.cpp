// The no-GPU message: drawing the picture for a new window size, and the copy of it
// to the surface that every frame costs.

#include "assets/message_logo.h"
#include "core/renderer/message/message_renderer.h"
#include "tests/core/renderer/message/memory_surface.h"

#include <benchmark/benchmark.h>

namespace quarn {
namespace {

MessageRenderer make_renderer() {
  return MessageRenderer(std::make_unique<testing::MemorySurface>(), no_gpu_message(), message_logo_png());
}

void BM_DrawForANewSize(benchmark::State& state) {
  MessageRenderer renderer = make_renderer();
  const auto width = static_cast<std::uint32_t>(state.range(0));
  const auto height = static_cast<std::uint32_t>(state.range(1));
  bool taller = false;
  for (auto _ : state) {
    renderer.resize(width, height + (taller ? 1 : 0));  // a size of its own each time
    taller = !taller;
    benchmark::DoNotOptimize(renderer.pixels().data());
  }
}
BENCHMARK(BM_DrawForANewSize)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

void BM_RenderAFrame(benchmark::State& state) {
  MessageRenderer renderer = make_renderer();
  renderer.resize(static_cast<std::uint32_t>(state.range(0)), static_cast<std::uint32_t>(state.range(1)));
  for (auto _ : state) renderer.render(ClockTime{});
}
BENCHMARK(BM_RenderAFrame)->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarn
