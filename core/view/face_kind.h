#pragma once
// The kinds of clock face, told apart by the file extension in any letter case. Only
// SVG faces can be drawn; the others end in an error when the renderer is made.

#include "base/result.h"

#include <string_view>

namespace quarn {

enum class FaceKind {
  Svg,     // ".svg"
  Swf,     // ".swf"
  Lottie,  // ".json", ".lottie"
};

// The name users read: "SVG Clock (metadata-driven)", ...
std::string_view face_kind_text(FaceKind kind);

// The kind of the face file at `path`, from its extension after full Unicode
// lower-casing. Anything else gives "Unsupported file format: {path}. Supported: .svg,
// .swf, .json" with the path as given.
Result<FaceKind> detect_face_kind(std::string_view path);

}  // namespace quarn
