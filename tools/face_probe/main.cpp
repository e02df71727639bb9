// face-probe FILE TIME [--KEY VALUE]...
//
// Parses the metadata of the face FILE (the built-in face for "-") against the
// built-in settings, their defaults overridden by the --KEY VALUE pairs as on the
// program's command line (an "auto" time format counts as 24 hours). Prints the
// metadata's error text and exits 1, or prints one line per clock element in drawing
// order, its id and the value of its formula at TIME (HH:MM:SS.mmm), and exits 0.

#include "base/float_text.h"
#include "base/log.h"
#include "core/metadata/parser/parse_metadata.h"
#include "tools/face_tool/face_input.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using quarn::ClockTime;

constexpr const char* usage = "usage: face-probe FILE|- HH:MM:SS.mmm [--KEY VALUE]...\n";

float element_value(const quarn::ClockElement& element, ClockTime time) {
  if (const auto* rotate = element.transform.rotate()) return rotate->angle_expr.number(time);
  return element.transform.sprite()->value_expr.number(time);
}

}  // namespace

int main(int argc, char** argv) {
  quarn::log::install(quarn::log::read_environment());
  const std::optional<ClockTime> time =
      argc >= 3 ? quarn::face_tool::parse_clock_time(argv[2]) : std::nullopt;
  if (!time) {
    std::fputs(usage, stderr);
    return 2;
  }
  const std::optional<std::string> text = quarn::face_tool::read_face(argv[1]);
  if (!text) {
    std::fprintf(stderr, "face-probe: cannot read %s\n", argv[1]);
    return 2;
  }
  const std::vector<std::string> overrides(argv + 3, argv + argc);
  const auto metadata = quarn::parse_metadata(*text, quarn::face_tool::tool_settings(overrides));
  if (!metadata.ok()) {
    std::printf("%s\n", metadata.error().message.c_str());
    return 1;
  }
  for (const quarn::ClockElement& element : metadata->elements) {
    std::printf("%s %s\n", element.id.c_str(), quarn::float_text(element_value(element, *time)).c_str());
  }
  return 0;
}
