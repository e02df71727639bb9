#include "program_run.h"

#include "assets/message_logo.h"
#include "core/renderer/message/message_picture.h"
#include "core/renderer/message/message_renderer.h"
#include "core/settings/builtin_settings.h"
#include "shell/settings_store/settings_registry.h"
#include "tests/platform/support/cursor.h"
#include "tests/platform/support/png_pixels.h"
#include "tests/platform/support/screen.h"
#include "tests/platform/support/x11_test_client.h"
#include "tests/support/temp_dir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

extern char** environ;

namespace quarn::shell {
namespace {

using namespace std::chrono_literals;
using testing::ProgramRun;
using testing::run_command;

// One value of xdotool's "getwindowgeometry --shell" output.
std::string geometry_value(const std::string& geometry, const std::string& name) {
  const std::size_t at = geometry.find(name + "=");
  if (at == std::string::npos) return "?";
  const std::string rest = geometry.substr(at + name.size() + 1);
  return rest.substr(0, rest.find('\n'));
}

// A window's client area on the screen as xdotool sees it, "WIDTHxHEIGHT+X+Y"; the
// xdotool `arguments` name the window (an id, or a search with --sync before them).
std::string window_geometry(const std::string& arguments) {
  const auto found = run_command("timeout 10 xdotool " + arguments);
  if (!found) return "no window";
  return geometry_value(*found, "WIDTH") + "x" + geometry_value(*found, "HEIGHT") + "+" +
         geometry_value(*found, "X") + "+" + geometry_value(*found, "Y");
}

// The clock's window once it is shown.
std::string shown_clock_geometry() {
  return window_geometry("search --sync --onlyvisible --name '^Vantrel$' getwindowgeometry --shell");
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// Waits for `ticks` more "Time:" records than there are now: the run goes on. The
// pass that draws the first of them may have read its input before the test's
// latest; the one that draws the second began after it, so two show that the input
// sent before the call has been handled.
bool keeps_ticking(const ProgramRun& run, std::size_t ticks) {
  const std::size_t seen = count(run.log(), "] Time: ");
  for (int i = 0; i < 300; ++i) {
    if (count(run.log(), "] Time: ") >= seen + ticks) return true;
    usleep(20'000);
  }
  return false;
}

// The program's wall clock stopped well inside a second, after its turn, when every
// card has come to rest. Its monotonic clock runs on, so frames still follow.
constexpr const char* frozen_date = "2026-01-01 ";
constexpr const char* frozen_time = "10:08:30";
constexpr const char* frozen_fraction = ".600";

// The environment of a run with the frozen clock and the built-in settings, kept in
// `config`, whatever other tests have saved.
std::map<std::string, std::string> frozen_clock(const quarn::testing::TempDir& config) {
  return {{"LD_PRELOAD", QUARN_FAKETIME_LIBRARY},
          {"FAKETIME", std::string(frozen_date) + frozen_time + frozen_fraction},
          {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
          {"TZ", "UTC"},
          {"XDG_CONFIG_HOME", config.path().string()}};
}

// The time "HH:MM:SS" of the log's first whole "Time:" record; empty when there is none.
std::string logged_time(const std::string& log) {
  const std::string record = "] Time: ";
  const std::size_t at = log.find(record);
  const std::size_t end = at == std::string::npos ? at : log.find('\n', at);
  if (end == std::string::npos) return {};
  return log.substr(at + record.size(), end - at - record.size());
}

// Waits, at most `timeout`, for the run to log the time it shows; empty when it does not.
std::string wait_for_logged_time(const ProgramRun& run, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  std::string time = logged_time(run.log());
  while (time.empty() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(20ms);
    time = logged_time(run.log());
  }
  return time;
}

// Reads the whole screen until it shows `expected` with each channel within
// `tolerance`, for at most `timeout`; the pixels that differ in the last reading.
std::size_t screen_differences(const quarn::testing::PngPixels& expected, int tolerance,
                               std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  std::size_t differing = 0;
  do {
    differing = quarn::testing::differing_pixels(
        quarn::testing::screen_pixels(0, 0, expected.width, expected.height), expected.pixels, tolerance);
  } while (differing != 0 && std::chrono::steady_clock::now() < until);
  return differing;
}

// The whole screen as it is now.
quarn::testing::PngPixels whole_screen() {
  constexpr int width = 1920;
  constexpr int height = 1080;
  return {width, height, quarn::testing::screen_pixels(0, 0, width, height)};
}

// The screen once the clock has come to rest: its full-size background is shown and a
// tick leaves the screen as it was. Empty when that does not happen within 60 s.
std::optional<quarn::testing::PngPixels> settled_screen(const ProgramRun& run) {
  if (!run.wait_for_log("Full size background ready")) return std::nullopt;
  const auto until = std::chrono::steady_clock::now() + 60s;
  quarn::testing::PngPixels before = whole_screen();
  while (std::chrono::steady_clock::now() < until && keeps_ticking(run, 1)) {
    quarn::testing::PngPixels after = whole_screen();
    if (!after.pixels.empty() && after.pixels == before.pixels) return after;
    before = std::move(after);
  }
  return std::nullopt;
}

// What the program writes when the window system asks for its picture again.
constexpr const char* exposed_record = "The window was exposed, showing its picture again";

// Waits, at most 10 s, until the log holds more than `seen` of `record`.
bool logs_again(const ProgramRun& run, const std::string& record, std::size_t seen) {
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (count(run.log(), record) <= seen) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// Reads the rows [top, top + count) of the screen until they show those rows of
// `expected`, for at most `timeout`; whether they did. A band reads faster than the
// whole screen, so it tells sooner when a picture has arrived.
bool wait_for_rows(const quarn::testing::PngPixels& expected, int top, int count, std::chrono::milliseconds timeout) {
  const auto first = expected.pixels.begin() + std::ptrdiff_t{top} * expected.width;
  const std::vector<std::uint32_t> rows(first, first + std::ptrdiff_t{count} * expected.width);
  const auto until = std::chrono::steady_clock::now() + timeout;
  do {
    if (quarn::testing::screen_pixels(0, top, expected.width, count) == rows) return true;
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

// Reads the cursor until `wanted` holds of its visible pixels, for at most 20 s; the
// visible pixels of the last reading, nothing when the cursor cannot be read.
std::optional<std::size_t> wait_for_cursor(const std::function<bool(std::size_t)>& wanted) {
  const auto until = std::chrono::steady_clock::now() + 20s;
  std::optional<std::size_t> visible = quarn::testing::visible_cursor_pixels();
  while (visible && !wanted(*visible) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(20ms);
    visible = quarn::testing::visible_cursor_pixels();
  }
  return visible;
}

TEST(Program, AKeyPressEndsTheScreensaver) {
  ProgramRun run({});
  ASSERT_TRUE(run.wait_for_log("First frame rendered")) << run.log();
  EXPECT_EQ(shown_clock_geometry(), "1920x1080+0+0");
  ASSERT_TRUE(testing::press_space_on_the_clock());
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_NE(run.log().find("Exiting: key pressed"), std::string::npos) << run.log();
}

// The clock is drawn over most of the screen: the part of the screen that is not
// background spans most of its width or height. How soon is measured by
// bench/program/measure-program; here a loaded machine may take its time.
TEST(Program, TheClockFillsTheScreen) {
  const auto start = std::chrono::steady_clock::now();
  ProgramRun run({});
  ASSERT_TRUE(run.wait_for_log("First frame rendered", 60s)) << run.log();
  ASSERT_EQ(shown_clock_geometry(), "1920x1080+0+0");
  // "- PNG WIDTHxHEIGHT 1920x1080+X+Y ...": the drawn part's size comes first.
  int width = 0;
  int height = 0;
  std::string trimmed;
  do {
    trimmed = run_command("import -window root png:- | convert - -trim info:- 2>/dev/null").value_or("");
    if (std::sscanf(trimmed.c_str(), "%*s %*s %dx%d", &width, &height) != 2) width = height = 0;
  } while (width < 1200 && height < 700 && std::chrono::steady_clock::now() - start < 60s);
  EXPECT_TRUE(width >= 1200 || height >= 700) << trimmed;
  EXPECT_NE(run.log().find("] Time: "), std::string::npos);
  ASSERT_TRUE(testing::press_space_on_the_clock());
  EXPECT_EQ(run.wait_exit(), 0);
}

// The screen shows, pixel for pixel, the picture the face renderer tool draws of the
// built-in face at the time the log's records give. The first frames may still show
// the preview picture or a frame in between, so the screen is read until it matches.
TEST(Program, TheClockShowsTheTimeItLogs) {
  const quarn::testing::TempDir folder;
  // Both are given the time format: the program would take the system's for "auto".
  ProgramRun run({"/s", "--timeformat", "24"}, frozen_clock(folder));
  const std::string shown = wait_for_logged_time(run, 60s);
  ASSERT_FALSE(shown.empty()) << run.log();
  EXPECT_EQ(shown, frozen_time);
  const std::string expected_path = (folder.path() / "expected.png").string();
  const auto drawn = run_command("timeout 120 " + std::string(QUARN_FACE_RENDER) + " - " + shown +
                                 frozen_fraction + " " + expected_path + " --window 1920x1080 --timeformat 24");
  ASSERT_TRUE(drawn) << "face-render failed";
  const std::optional<quarn::testing::PngPixels> expected = quarn::testing::read_png_pixels(expected_path);
  ASSERT_TRUE(expected) << "cannot read " << expected_path;
  ASSERT_EQ(expected->pixels.size(), 1920u * 1080u);
  constexpr int fuzz = 5;  // 2 % of a channel's range
  EXPECT_EQ(screen_differences(*expected, fuzz, 60s), 0u)
      << "pixels of the screen differ by more than " << fuzz << " in a channel from face-render's picture of "
      << shown << frozen_fraction;
  ASSERT_TRUE(testing::press_space_on_the_clock());
  EXPECT_EQ(run.wait_exit(), 0);
}

TEST(Program, TheScreensaverHidesTheCursor) {
  ProgramRun run({});
  ASSERT_TRUE(run.wait_for_log("First frame rendered")) << run.log();
  ASSERT_EQ(shown_clock_geometry(), "1920x1080+0+0");
  const std::optional<std::size_t> visible = wait_for_cursor([](std::size_t pixels) { return pixels == 0; });
  ASSERT_TRUE(visible) << "the cursor cannot be read";
  EXPECT_EQ(*visible, 0u) << "pixels of the cursor are not transparent";
  ASSERT_TRUE(testing::press_space_on_the_clock());
  EXPECT_EQ(run.wait_exit(), 0);
}

// A window of its own keeps the cursor over it.
TEST(Program, ABadPreviewHandleKeepsTheCursor) {
  ProgramRun run({"/p", "abc"});
  ASSERT_TRUE(run.wait_for_log("First frame rendered")) << run.log();
  ASSERT_TRUE(run_command(
      "timeout 20 xdotool search --sync --onlyvisible --name '^Vantrel$' mousemove --window %1 --sync 40 40"));
  const std::optional<std::size_t> visible = wait_for_cursor([](std::size_t pixels) { return pixels > 0; });
  ASSERT_TRUE(visible) << "the cursor cannot be read";
  EXPECT_GT(*visible, 0u);
  ASSERT_TRUE(run_command("xdotool search --name '^Vantrel$' windowclose"));
  EXPECT_EQ(run.wait_exit(), 0);
}

TEST(Program, AMouseMoveOfMoreThanTenPixelsEndsTheScreensaver) {
  ProgramRun run({});
  ASSERT_TRUE(run.wait_for_log("First frame rendered")) << run.log();
  ASSERT_EQ(shown_clock_geometry(), "1920x1080+0+0");
  // Moves are measured from the first position the window saw, wherever that was.
  ASSERT_TRUE(run_command("xdotool mousemove_relative 3 4"));
  ASSERT_TRUE(keeps_ticking(run, 2));
  EXPECT_TRUE(run.running()) << run.log();
  ASSERT_TRUE(run_command("xdotool mousemove_relative 30 40"));
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_NE(run.log().find("Exiting: mouse moved"), std::string::npos) << run.log();
}

TEST(Program, PreviewWithoutAHandleEndsAtOnce) {
  ProgramRun run({"/p"});
  EXPECT_EQ(run.wait_exit(), 1);
  EXPECT_NE(run.log().find("Preview mode requires window handle"), std::string::npos) << run.log();
  EXPECT_EQ(run.log().find("Detected format"), std::string::npos);  // no app was made
}

TEST(Program, ABadPreviewHandleRunsInAWindowOfItsOwnThatInputDoesNotEnd) {
  ProgramRun run({"/p", "abc"});
  ASSERT_TRUE(run.wait_for_log("First frame rendered")) << run.log();
  EXPECT_NE(run.log().find("Invalid preview window handle: abc"), std::string::npos);
  ASSERT_TRUE(run_command("xdotool search --sync --onlyvisible --name '^Vantrel$' windowfocus --sync key space"));
  ASSERT_TRUE(run_command("xdotool mousemove_relative 300 300 click 1"));
  EXPECT_TRUE(keeps_ticking(run, 2)) << run.log();
  EXPECT_TRUE(run.running());
  ASSERT_TRUE(run_command("xdotool search --name '^Vantrel$' windowclose"));
  EXPECT_EQ(run.wait_exit(), 0);
}

TEST(Program, ThePreviewFillsItsHostAndEndsWithIt) {
  pid_t host = -1;
  // Without a border the host's client area starts where the host does.
  char* host_argv[] = {const_cast<char*>("xlogo"), const_cast<char*>("-bw"), const_cast<char*>("0"),
                       const_cast<char*>("-geometry"), const_cast<char*>("400x300+60+40"), nullptr};
  ASSERT_EQ(posix_spawnp(&host, "xlogo", nullptr, nullptr, host_argv, environ), 0);
  const auto id = run_command("timeout 10 xdotool search --sync --onlyvisible --class xlogo | head -n 1");
  ASSERT_TRUE(id && !id->empty());
  const std::string host_id = id->substr(0, id->find('\n'));
  {
    ProgramRun run({"/p", " " + host_id + " "});
    ASSERT_TRUE(run.wait_for_log("First frame rendered")) << run.log();
    EXPECT_EQ(run.log().find("Invalid preview window handle"), std::string::npos);
    // At (0, 0) inside the host's client area, at its size.
    const std::string host_geometry = window_geometry("getwindowgeometry --shell " + host_id);
    EXPECT_EQ(shown_clock_geometry(), host_geometry);
    EXPECT_EQ(host_geometry.substr(0, 7), "400x300");
    ASSERT_TRUE(run_command("xdotool key space"));
    EXPECT_TRUE(keeps_ticking(run, 2));
    kill(host, SIGTERM);
    waitpid(host, nullptr, 0);
    EXPECT_EQ(run.wait_exit(), 0);
    EXPECT_NE(run.log().find("Window closed"), std::string::npos) << run.log();
  }
}

// X11 tools print window ids in hexadecimal; the preview takes them as they print them.
TEST(Program, ThePreviewTakesItsHostsIdInHexadecimal) {
  quarn::testing::X11TestClient x;
  ASSERT_TRUE(x.connected()) << "no X server on DISPLAY";
  const std::uint64_t host = x.create_window(60, 40, 320, 240);
  ASSERT_NE(host, 0u);
  ProgramRun run({"/p", fmt::format("0x{:x}", host)});
  ASSERT_TRUE(run.wait_for_log("First frame rendered")) << run.log();
  EXPECT_EQ(run.log().find("Invalid preview window handle"), std::string::npos) << run.log();
  EXPECT_EQ(shown_clock_geometry(), "320x240+60+40");
  x.destroy_window(host);
  EXPECT_EQ(run.wait_exit(), 0);
}

TEST(Program, AFaceFileOfAnUnknownKindEndsWithAnError) {
  const quarn::testing::TempDir folder;
  const std::string path = folder.write("face.txt", "<svg/>").string();
  ProgramRun run({path});
  EXPECT_EQ(run.wait_exit(), 1);
  EXPECT_EQ(run.error_output(), "Error: Unsupported file format: " + path + ". Supported: .svg, .swf, .json\n");
}

TEST(Program, AFaceWithBrokenMetadataEndsNormally) {
  const quarn::testing::TempDir folder;
  const std::string path =
      folder
          .write("broken.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">\n"
                 "<metadata><vantrel>\n<show value=\"true\"/>\n</vantrel></metadata>\n<rect width=\"9\" "
                 "height=\"9\"/>\n</svg>\n")
          .string();
  ProgramRun run({path});
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_NE(run.log().find("Renderer creation failed: Errors in the clock metadata:"), std::string::npos)
      << run.log();
}

// The window is drawn while it is still hidden, and X keeps nothing of a hidden
// window: the message must be drawn again as soon as the window is mapped. The map's
// exposure is what asks for it, whenever the next frame is due; that an exposure
// shows the picture again at once is the view's own tests' business.
TEST(Program, WithoutAGpuTheMessageShowsAsSoonAsTheWindowDoes) {
  quarn::testing::X11TestClient x;
  ASSERT_TRUE(x.connected()) << "no X server on DISPLAY";
  x.watch_top_level_windows();
  const quarn::testing::PngPixels message{1920, 1080,
                                          draw_message_picture(1920, 1080, no_gpu_message(), message_logo_png())};
  ProgramRun run({}, {{"VK_ICD_FILENAMES", "/nonexistent/no-driver.json"}});
  const std::optional<std::uint64_t> window = x.wait_for_mapped("Vantrel", 60s);
  ASSERT_TRUE(window) << run.log();
  EXPECT_TRUE(logs_again(run, exposed_record, 0)) << run.log();
  // Rows through the middle of the logo (it stands on rows 324 to about 540).
  EXPECT_TRUE(wait_for_rows(message, 410, 40, 10s)) << "the screen does not show the message";
  EXPECT_EQ(screen_differences(message, 0, 0ms), 0u) << "the screen shows more than the message";
  EXPECT_NE(run.log().find("No GPU, showing a message instead of the clock:"), std::string::npos) << run.log();
  EXPECT_EQ(shown_clock_geometry(), "1920x1080+0+0");
  ASSERT_TRUE(testing::press_space_on_the_clock());
  EXPECT_EQ(run.wait_exit(), 0);
}

// A window closed over the clock leaves a hole in it that must be drawn again at once:
// its exposure asks for that.
TEST(Program, TheClockIsWholeAgainAsSoonAsAWindowOverItCloses) {
  const quarn::testing::TempDir folder;
  ProgramRun run({"/s", "--seconds", "false"}, frozen_clock(folder));
  ASSERT_TRUE(run.wait_for_log("First frame rendered", 60s)) << run.log();
  ASSERT_EQ(shown_clock_geometry(), "1920x1080+0+0");
  const std::optional<quarn::testing::PngPixels> clock = settled_screen(run);
  ASSERT_TRUE(clock) << "the clock does not come to rest\n" << run.log();

  quarn::testing::X11TestClient x;
  ASSERT_TRUE(x.connected()) << "no X server on DISPLAY";
  const std::uint64_t cover = x.create_window(0, 0, 1920, 1080);  // black
  ASSERT_NE(cover, 0u);
  const auto covering = std::chrono::steady_clock::now() + 10s;
  while (whole_screen().pixels == clock->pixels && std::chrono::steady_clock::now() < covering) {
  }
  ASSERT_TRUE(whole_screen().pixels != clock->pixels) << "the window over the clock does not show";
  const std::size_t exposures = count(run.log(), exposed_record);
  x.destroy_window(cover);
  EXPECT_TRUE(logs_again(run, exposed_record, exposures)) << run.log();
  // Rows through the digits, read until they are back, then the whole screen.
  EXPECT_TRUE(wait_for_rows(*clock, 500, 40, 10s)) << "the clock does not come back";
  EXPECT_EQ(screen_differences(*clock, 0, 0ms), 0u) << "the clock is not whole again";
  ASSERT_TRUE(testing::press_space_on_the_clock());
  EXPECT_EQ(run.wait_exit(), 0);
}

TEST(Program, TheSettingsWindowSavesTheAcceptedSize) {
  ProgramRun run({"/c"});
  const auto window = run_command("timeout 20 xdotool search --sync --onlyvisible --name '^Quarn Settings$' | head -n 1");
  ASSERT_TRUE(window && !window->empty()) << run.log();
  const std::string id = window->substr(0, window->find('\n'));
  // The size box stands at (24, 189), 100 x 23.
  ASSERT_TRUE(run_command("xdotool windowfocus --sync " + id + " mousemove --window " + id +
                          " 74 200 click 1 key ctrl+a type 60"));
  ASSERT_TRUE(run_command("xdotool key Return"));
  EXPECT_EQ(run.wait_exit(), 0);
  EXPECT_EQ(load_settings("Quarn", builtin_settings()).integer("size"), 60);
}

}  // namespace
}  // namespace quarn::shell
