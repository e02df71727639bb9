/*
 * Runs the clock renderer on a real X window for the window tests. SetUp creates the event loop
 * and an 800 x 600 window, checks that it was not scaled, raises it and shows it. ready_renderer
 * then starts renderer creation on that window and polls preparation until a renderer arrives,
 * counting loading frames. shows renders at a fixed time and compares screen readings with an
 * expected image, and on failure keeps the nearest reading as PNG files in a temporary folder.
 */
#include "tests/core/renderer/svg/window/window_harness.h"

#include "core/renderer/svg/create_clock_renderer.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"
#include "tests/core/renderer/svg/offscreen/settle.h"
#include "tests/platform/support/png_pixels.h"
#include "tests/platform/support/screen.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace quarn::testing {
namespace {

using namespace std::chrono_literals;

// Upper bound for the whole preparation wait in ready_renderer, which polls every 5 ms.
constexpr auto deadline_after = 120s;
// How long the screen may take to show a settled renderer's frame.
constexpr auto screen_deadline = 30s;

// Built-in defaults with the automatic time format resolved to 24 hours by a fixed answer, so the
// renderer's settings do not depend on the system query.
Settings settings() {
  return resolve_auto_time_format(fill_default_settings(Settings(), builtin_settings()),
                                  [] { return TimeFormat::Hours24; });
}

// The image's pixels as 0xRRGGBB words, as the screen is read.
PngPixels image_pixels(const gpu::Image& image) {
  // Width and height are narrowed to int for PngPixels, and the pixel list starts empty and is
  // filled from the RGBA bytes.
  PngPixels picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.pixels.reserve(image.rgba.size() / 4);
  // Steps four bytes at a time and drops alpha: bytes 0x12, 0x34, 0x56, 0xFF become 0x123456. The
  // i + 3 bound stops before a trailing group of fewer than four bytes.
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    picture.pixels.push_back(std::uint32_t{image.rgba[i]} << 16 | std::uint32_t{image.rgba[i + 1]} << 8 |
                             image.rgba[i + 2]);
  }
  return picture;
}

// Keeps the screen read, the picture `wanted` and the pixels where they differ (white)
// as PNG files in a new folder; the folder's path, or why there is none.
std::string keep_pictures(const std::vector<std::uint32_t>& screen, const PngPixels& wanted, int tolerance) {
  // mkdtemp replaces the trailing XXXXXX in place, so the template has to be a writable
  // std::string passed through data().
  std::string folder = (std::filesystem::temp_directory_path() / "quarn-screen-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return "no folder for the pictures";
  // Starts all black and the same size as the wanted picture; only pixels outside the tolerance
  // turn white.
  PngPixels differences{wanted.width, wanted.height, std::vector<std::uint32_t>(wanted.pixels.size(), 0)};
  // Bounded by both sizes, so a reading of another length cannot index past either vector.
  for (std::size_t i = 0; i < screen.size() && i < wanted.pixels.size(); ++i) {
    if (!near_colour(screen[i], wanted.pixels[i], tolerance)) differences.pixels[i] = 0xFFFFFF;
  }
  // Stops at the first write that fails, so the folder may hold only some of the three files.
  const bool written = write_png_pixels({wanted.width, wanted.height, screen}, folder + "/screen.png") &&
                       write_png_pixels(wanted, folder + "/expected.png") &&
                       write_png_pixels(differences, folder + "/differences.png");
  return written ? folder : "the pictures could not be written";
}

}  // namespace

void ClockWindowTest::SetUp() {
  // Without a connection to the X server the test stops here, before any loop or window is made.
  ASSERT_TRUE(x_client_.connected()) << "no X server on DISPLAY";
  auto loop = platform::EventLoop::create();
  ASSERT_TRUE(loop.ok()) << loop.error().message;
  loop_ = std::move(loop).value();
  // A window titled for the test at the fixed width and height; the other attributes are passed as
  // given.
  auto window = loop_->create_window(WindowAttributes{"Quarn renderer test", false, {width, height}, {}, false});
  ASSERT_TRUE(window.ok()) << window.error().message;
  window_ = std::move(window).value();
  auto id = window_->native_window_handle();
  ASSERT_TRUE(id.ok()) << id.error().message;
  window_id_ = id->window;
  // Screen readings are compared pixel for pixel with a picture of width x height, so a scaled
  // window would make every reading differ.
  ASSERT_EQ(window_->inner_size(), (WindowSize{width, height})) << "the display scales windows";
  // Moved to the top at (x_, y_) before it is shown, and that area is the one later read back.
  raise();
  window_->set_visible();
}

std::unique_ptr<SvgRenderer> ClockWindowTest::ready_renderer(std::string_view face_text) {
  // The face text is copied into owned bytes and marked as an SVG face.
  auto pending = create_clock_renderer({face_content::Bytes{std::string(face_text)}, FaceKind::Svg}, window_,
                                       settings());
  if (!pending.ok()) {
    ADD_FAILURE() << "renderer creation failed: " << pending.error().message;
    return nullptr;
  }
  // Kept in the fixture rather than in a local, so the pending renderer and its loading part live
  // on after this method returns.
  pending_ = std::move(pending).value();
  std::optional<Instant> last_loading_frame;
  const auto deadline = std::chrono::steady_clock::now() + deadline_after;
  for (;;) {
    // A loading frame is counted when the time of the last drawn frame changes, so a frame seen on
    // two polls counts once, and several frames drawn between two polls also count once.
    if (pending_->loading->last_frame() != last_loading_frame) {
      last_loading_frame = pending_->loading->last_frame();
      ++loading_frames_;
    }
    SvgPreparationPoll poll = poll_preparation(*pending_);
    // A failed preparation ends the wait at once instead of running into the deadline.
    if (auto* failed = std::get_if<PreparationFailed>(&poll)) {
      ADD_FAILURE() << "preparation failed: " << failed->message;
      return nullptr;
    }
    if (auto* ready = std::get_if<std::unique_ptr<SvgRenderer>>(&poll)) return std::move(*ready);
    // The deadline is checked after the poll, so a renderer that is ready at the last poll is
    // still returned.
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
  const PngPixels wanted = image_pixels(expected);
  // Starts at the worst count; closest stays empty until a reading of the right size is seen.
  std::size_t fewest = wanted.pixels.size();
  std::vector<std::uint32_t> closest;
  // The server shows a presented frame when it gets to it, so a reading may still find
  // an earlier frame; and another test's window may cover this one for a while. Raise
  // it, draw, and read the screen again until it shows the picture.
  const auto deadline = std::chrono::steady_clock::now() + screen_deadline;
  do {
    raise();
    renderer.render(time);
    // Reads only the window's area, at its raised position and of the expected picture's size.
    std::vector<std::uint32_t> screen = screen_pixels(x_, y_, wanted.width, wanted.height);
    // A reading of another size is skipped, not compared.
    if (screen.size() == wanted.pixels.size()) {
      const std::size_t now = differing_pixels(screen, wanted.pixels, tolerance);
      if (now <= allowed) return ::testing::AssertionSuccess();
      // Keeps the reading with the fewest differing pixels for the failure pictures.
      if (closest.empty() || now < fewest) {
        fewest = now;
        closest = std::move(screen);
      }
    }
    std::this_thread::sleep_for(20ms);
  } while (std::chrono::steady_clock::now() < deadline);
  // Empty only if no reading ever had the expected size.
  if (closest.empty()) return ::testing::AssertionFailure() << "the screen could not be read";
  return ::testing::AssertionFailure() << fewest << " pixels differ at best; the pictures are in "
                                       << keep_pictures(closest, wanted, tolerance);
}

}  // namespace quarn::testing
