// face-render FILE|- HH:MM:SS.mmm OUTPUT.png [--window WIDTHxHEIGHT] [--KEY VALUE]...
//
// Draws the face FILE (the built-in face for "-") as the clock renderer draws its frame
// at the time, on the GPU, once the clock is ready and at full size,
// into OUTPUT.png, in a window of 1920x1080 pixels unless --window gives another size
// (at most 8192 pixels a side, the largest texture the GPU is asked for).
// The face is read against the built-in settings, their defaults overridden by the
// --KEY VALUE pairs as on the program's command line (an "auto" time format counts
// as 24 hours). Prints the error text and exits 1 when the face cannot be drawn.

#include "base/log.h"
#include "tools/face_tool/face_input.h"
#include "tools/face_render/clock_picture.h"
#include "tools/face_render/clock_style.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using quarn::ClockTime;
using quarn::raster::PixelSize;

constexpr const char* usage =
    "usage: face-render FILE|- HH:MM:SS.mmm OUTPUT.png [--window WIDTHxHEIGHT] [--KEY VALUE]...\n";

// WIDTHxHEIGHT, each side 1 to 8192 pixels.
std::optional<PixelSize> parse_window(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  auto side = [](std::string_view digits) -> std::optional<std::uint32_t> {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < 1 || value > 8192) {
      return std::nullopt;
    }
    return value;
  };
  const auto width = side(text.substr(0, cross));
  const auto height = side(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return PixelSize{*width, *height};
}

struct Arguments {
  std::string face;
  ClockTime time;
  std::string output;
  PixelSize window{1920, 1080};
  std::vector<std::string> overrides;
};

std::optional<Arguments> parse_arguments(int argc, char** argv) {
  if (argc < 4) return std::nullopt;
  const std::optional<ClockTime> time = quarn::face_tool::parse_clock_time(argv[2]);
  if (!time) return std::nullopt;
  Arguments arguments{argv[1], *time, argv[3], {1920, 1080}, {}};
  for (int i = 4; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--window") {
      arguments.overrides.emplace_back(argv[i]);
      continue;
    }
    const std::optional<PixelSize> window = i + 1 < argc ? parse_window(argv[i + 1]) : std::nullopt;
    if (!window) return std::nullopt;
    arguments.window = *window;
    ++i;
  }
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  quarn::log::install(quarn::log::read_environment());
  const std::optional<Arguments> arguments = parse_arguments(argc, argv);
  if (!arguments) {
    std::fputs(usage, stderr);
    return 2;
  }
  const std::optional<std::string> text = quarn::face_tool::read_face(arguments->face);
  if (!text) {
    std::fprintf(stderr, "face-render: cannot read %s\n", arguments->face.c_str());
    return 2;
  }
  const quarn::Settings settings = quarn::face_tool::tool_settings(arguments->overrides);
  auto style = quarn::face_render::clock_style(*text, settings, arguments->time);
  if (!style.ok()) {
    std::printf("%s\n", style.error().message.c_str());
    return 1;
  }
  auto picture = quarn::face_render::draw_clock(*style, arguments->time, arguments->window);
  if (!picture.ok()) {
    std::printf("%s\n", picture.error().message.c_str());
    return 1;
  }
  if (quarn::Status written = picture->write_png(arguments->output); !written.ok()) {
    std::printf("%s\n", written.error().message.c_str());
    return 1;
  }
  return 0;
}
