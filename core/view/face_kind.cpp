/*
 * Tells face kinds apart by lower-casing the path and matching its ending against a fixed
 * extension table, and names each kind for users.
 */
#include "core/view/face_kind.h"

#include "zephrin/function/case_mapping.h"

#include <array>
#include <string>
#include <utility>

namespace quarn {
namespace {

constexpr std::array<std::pair<std::string_view, FaceKind>, 4> extensions{{
    {".svg", FaceKind::Svg},
    {".swf", FaceKind::Swf},
    {".json", FaceKind::Lottie},
    {".lottie", FaceKind::Lottie},
}};

// The shortest text that can end in one of the extensions.
constexpr std::size_t shortest_path = 4;

}  // namespace

std::string_view face_kind_text(FaceKind kind) {
  switch (kind) {
    case FaceKind::Svg: return "SVG Clock (metadata-driven)";
    case FaceKind::Swf: return "Flash SWF Animation (SWF player)";
    case FaceKind::Lottie: return "Lottie JSON Animation";
  }
  // Reached only for a value outside the enumerators.
  return "unknown face kind";
}

Result<FaceKind> detect_face_kind(std::string_view path) {
  Result<std::string> lowered = zephrin::builtins::lowercase(path);
  // A failed lower-casing or a text shorter than ".svg" skips the table and gives the
  // unsupported-format error; "CLOCK.SVG" lowers to "clock.svg" and gives Svg.
  if (lowered.ok() && lowered->size() >= shortest_path) {
    for (const auto& [extension, kind] : extensions) {
      if (std::string_view(*lowered).ends_with(extension)) return kind;
    }
  }
  return fail("Unsupported file format: {}. Supported: .svg, .swf, .json", path);
}

}  // namespace quarn
