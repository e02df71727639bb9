// The no-GPU message: drawing the picture for a new window size, and the copy of it
// to the surface that every frame costs.

#include "assets/message_logo.h"
#include "core/renderer/message/message_renderer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace quarn {
namespace {

// A surface in memory, so that only the renderer's own work is measured.
class MemorySurface final : public SoftwareSurface {
 public:
  Status resize(std::uint32_t width, std::uint32_t height) override {
    width_ = width;
    height_ = height;
    pixels_.assign(std::size_t{width} * height, 0);
    return {};
  }
  std::uint32_t width() const override { return width_; }
  std::uint32_t height() const override { return height_; }
  std::span<std::uint32_t> buffer() override { return pixels_; }
  Status present() override {
    benchmark::DoNotOptimize(pixels_.data());
    return {};
  }

 private:
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

MessageRenderer make_renderer() {
  return MessageRenderer(std::make_unique<MemorySurface>(), no_gpu_message(), message_logo_png());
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
