/*
 * Builds the offscreen harness. ready_renderer creates a renderer on an offscreen GPU target and
 * polls its preparation until the renderer is ready, and fails on a preparation error or after two
 * minutes. settle and read_frame then drive that renderer and read its frames back.
 * OffscreenRenderer keeps the target, the pending renderer and the renderer together, because
 * device_of reads the GPU device from the pending part.
 */
#include "tests/core/renderer/svg/offscreen/renderer_harness.h"

#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"
#include "tests/core/renderer/svg/offscreen/settle.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarn::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto deadline_after = 120s;

}  // namespace

Settings test_settings() {
  return resolve_auto_time_format(fill_default_settings(Settings(), builtin_settings()),
                                  [] { return TimeFormat::Hours24; });
}

std::optional<OffscreenRenderer> ready_renderer(std::string_view text, std::uint32_t width, std::uint32_t height,
                                                ManualClock& clock, const Settings& settings,
                                                ElementRendererFactory factory, WorkerSpawns workers) {
  OffscreenRenderer offscreen;
  // The set-up is given the address of offscreen.target, which must be set by the time presented()
  // is read below. The manual clock, the factory and the spawns are passed as the renderer's
  // options.
  auto pending = create_svg_renderer(text, settings, offscreen_gpu_set_up(width, height, &offscreen.target),
                                     {clock.clock(), std::move(factory), std::move(workers)});
  if (!pending.ok()) {
    ADD_FAILURE() << "renderer creation failed: " << pending.error().message;
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + deadline_after;
  for (;;) {
    // Each poll moves the manual clock by 16 ms, so loading frames come due even though the real
    // wait between polls is only 5 ms.
    clock.advance(16ms);
    SvgPreparationPoll poll = poll_preparation(*pending);
    if (auto* failed = std::get_if<PreparationFailed>(&poll)) {
      ADD_FAILURE() << "preparation failed: " << failed->message;
      return std::nullopt;
    }
    if (auto* ready = std::get_if<std::unique_ptr<SvgRenderer>>(&poll)) {
      offscreen.renderer = std::move(*ready);
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the preview did not arrive";
      return std::nullopt;
    }
    std::this_thread::sleep_for(5ms);
  }
  // Frames that the target presented before the renderer was ready count as loading frames.
  offscreen.loading_frames = offscreen.target->presented();
  // The pending renderer is kept after its renderer is taken out, because device_of reads the GPU
  // from it.
  offscreen.pending = std::move(pending).value();
  return offscreen;
}

::testing::AssertionResult settle(SvgRenderer& renderer, const ClockTime& time, ManualClock& clock) {
  return render_until_settled(renderer, time, [&] {
    // The clock moves, one second per frame, only while a crossfade runs, so that the crossfade
    // reaches its end. Otherwise the frames keep the same instant.
    if (renderer.crossfading()) clock.advance(1s);
  });
}

const gpu::GpuDevice& device_of(const OffscreenRenderer& offscreen) { return offscreen.pending->gpu.gpu; }

gpu::Image read_frame(const OffscreenRenderer& offscreen) {
  Result<gpu::Image> image = offscreen.target->read_back(device_of(offscreen));
  EXPECT_TRUE(image.ok()) << image.error().message;
  // When the read fails, the failure is recorded and an empty Image is returned.
  return image.ok() ? std::move(image).value() : gpu::Image{};
}

}  // namespace quarn::testing
