#include "tests/core/renderer/svg/window/window_harness.h"

#include "core/renderer/svg/create_clock_renderer.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"
#include "tests/core/renderer/svg/offscreen/settle.h"
#include "tests/platform/support/screen.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace quarn::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto deadline_after = 120s;

Settings settings() {
  return resolve_auto_time_format(fill_default_settings(Settings(), builtin_settings()),
                                  [] { return TimeFormat::Hours24; });
}

// The pixels of `screen` (0xRRGGBB words) whose channels differ from `expected` by
// more than `tolerance`.
std::size_t differing(const std::vector<std::uint32_t>& screen, const gpu::Image& expected, int tolerance) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < screen.size(); ++i) {
    const std::uint32_t word = screen[i];
    const int channels[3] = {static_cast<int>(word >> 16 & 0xFF), static_cast<int>(word >> 8 & 0xFF),
                             static_cast<int>(word & 0xFF)};
    for (int c = 0; c < 3; ++c) {
      if (std::abs(channels[c] - expected.rgba[i * 4 + c]) > tolerance) {
        ++count;
        break;
      }
    }
  }
  return count;
}

}  // namespace

void ClockWindowTest::SetUp() {
  ASSERT_TRUE(x_client_.connected()) << "no X server on DISPLAY";
  auto loop = platform::EventLoop::create();
  ASSERT_TRUE(loop.ok()) << loop.error().message;
  loop_ = std::move(loop).value();
  auto window = loop_->create_window(WindowAttributes{"Quarn renderer test", false, {width, height}, {}, false});
  ASSERT_TRUE(window.ok()) << window.error().message;
  window_ = std::move(window).value();
  auto id = window_->native_window_handle();
  ASSERT_TRUE(id.ok()) << id.error().message;
  window_id_ = id->window;
  ASSERT_EQ(window_->inner_size(), (WindowSize{width, height})) << "the display scales windows";
  raise();
  window_->set_visible();
}

std::unique_ptr<SvgRenderer> ClockWindowTest::ready_renderer(std::string_view face_text) {
  auto pending = create_clock_renderer({face_content::Bytes{std::string(face_text)}, FaceKind::Svg}, window_,
                                       settings());
  if (!pending.ok()) {
    ADD_FAILURE() << "renderer creation failed: " << pending.error().message;
    return nullptr;
  }
  pending_ = std::move(pending).value();
  std::optional<Instant> last_loading_frame;
  const auto deadline = std::chrono::steady_clock::now() + deadline_after;
  for (;;) {
    if (pending_->loading->last_frame() != last_loading_frame) {
      last_loading_frame = pending_->loading->last_frame();
      ++loading_frames_;
    }
    SvgPreparationPoll poll = poll_preparation(*pending_);
    if (auto* failed = std::get_if<PreparationFailed>(&poll)) {
      ADD_FAILURE() << "preparation failed: " << failed->message;
      return nullptr;
    }
    if (auto* ready = std::get_if<std::unique_ptr<SvgRenderer>>(&poll)) return std::move(*ready);
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the preview did not arrive";
      return nullptr;
    }
    std::this_thread::sleep_for(5ms);
  }
}

::testing::AssertionResult ClockWindowTest::settle(SvgRenderer& renderer, const ClockTime& time) {
  return render_until_settled(renderer, time);
}

::testing::AssertionResult ClockWindowTest::shows(SvgRenderer& renderer, const ClockTime& time,
                                                  const gpu::Image& expected, int tolerance, std::size_t allowed) {
  std::size_t different = expected.rgba.size() / 4;
  // Frames reach the screen asynchronously, and another test's window may cover this
  // one for a while: raise it and draw until the screen shows the frame.
  for (int attempt = 0; attempt < 250; ++attempt) {
    raise();
    renderer.render(time);
    const std::vector<std::uint32_t> screen =
        screen_pixels(x_, y_, static_cast<int>(expected.width), static_cast<int>(expected.height));
    if (screen.size() == different) {
      const std::size_t now = differing(screen, expected, tolerance);
      if (now <= allowed) return ::testing::AssertionSuccess();
      different = std::min(different, now);
    }
    std::this_thread::sleep_for(20ms);
  }
  return ::testing::AssertionFailure() << different << " pixels differ at best";
}

}  // namespace quarn::testing
