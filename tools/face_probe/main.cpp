// face-probe FILE TIME [--KEY VALUE]...
//
// Parses the metadata of the face FILE (the built-in face for "-") against the
// built-in settings, their defaults overridden by the --KEY VALUE pairs as on the
// program's command line (an "auto" time format counts as 24 hours). Prints the
// metadata's error text and exits 1, or prints one line per clock element in drawing
// order, its id and the value of its formula at TIME (HH:MM:SS.mmm), and exits 0.

#include "assets/builtin_face.h"
#include "base/float_text.h"
#include "base/log.h"
#include "core/metadata/parser/parse_metadata.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/command_line_settings.h"
#include "core/settings/settings_assembly.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using quarn::ClockTime;

constexpr const char* usage = "usage: face-probe FILE|- HH:MM:SS.mmm [--KEY VALUE]...\n";

// Exactly `digits` ASCII digits at `pos`, no greater than `largest`.
std::optional<std::uint32_t> read_field(std::string_view text, std::size_t pos, std::size_t digits,
                                        std::uint32_t largest) {
  if (pos + digits > text.size()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text.substr(pos, digits)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (value > largest) return std::nullopt;
  return value;
}

std::optional<ClockTime> parse_time(std::string_view text) {
  if (text.size() != 12 || text[2] != ':' || text[5] != ':' || text[8] != '.') return std::nullopt;
  const auto hour = read_field(text, 0, 2, 23);
  const auto minute = read_field(text, 3, 2, 59);
  const auto second = read_field(text, 6, 2, 59);
  const auto millisecond = read_field(text, 9, 3, 999);
  if (!hour || !minute || !second || !millisecond) return std::nullopt;
  return ClockTime{*hour, *minute, *second, *millisecond};
}

std::optional<std::string> read_face(const std::string& path) {
  if (path == "-") return std::string(quarn::builtin_face_text());
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return std::move(content).str();
}

quarn::Settings probe_settings(const std::vector<std::string>& overrides) {
  const auto definitions = quarn::builtin_settings();
  quarn::Settings settings = quarn::parse_command_line_settings(overrides, definitions);
  settings = quarn::fill_default_settings(std::move(settings), definitions);
  return quarn::resolve_auto_time_format(std::move(settings), [] { return quarn::TimeFormat::Hours24; });
}

float element_value(const quarn::ClockElement& element, ClockTime time) {
  if (const auto* rotate = element.transform.rotate()) return rotate->angle_expr.number(time);
  return element.transform.sprite()->value_expr.number(time);
}

}  // namespace

int main(int argc, char** argv) {
  quarn::log::install(quarn::log::read_environment());
  const std::optional<ClockTime> time = argc >= 3 ? parse_time(argv[2]) : std::nullopt;
  if (!time) {
    std::fputs(usage, stderr);
    return 2;
  }
  const std::optional<std::string> text = read_face(argv[1]);
  if (!text) {
    std::fprintf(stderr, "face-probe: cannot read %s\n", argv[1]);
    return 2;
  }
  const auto metadata = quarn::parse_metadata(*text, probe_settings({argv + 3, argv + argc}));
  if (!metadata.ok()) {
    std::printf("%s\n", metadata.error().message.c_str());
    return 1;
  }
  for (const quarn::ClockElement& element : metadata->elements) {
    std::printf("%s %s\n", element.id.c_str(), quarn::float_text(element_value(element, *time)).c_str());
  }
  return 0;
}
