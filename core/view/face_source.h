#pragma once
// What face the clock shows: a face file to read when the renderer is made, or the SVG
// text itself, with the kind of face.

#include "base/result.h"
#include "core/view/face_kind.h"

#include <string>
#include <string_view>
#include <variant>

namespace quarn {

namespace face_content {
// A face file, read as text when the renderer is made.
struct Path {
  std::string path;
  bool operator==(const Path&) const = default;
};
// The SVG face itself, as UTF-8 text.
struct Bytes {
  std::string text;
  bool operator==(const Bytes&) const = default;
};
}  // namespace face_content

using FaceContent = std::variant<face_content::Path, face_content::Bytes>;

struct FaceSource {
  FaceContent content;
  FaceKind kind = FaceKind::Svg;
  bool operator==(const FaceSource&) const = default;
};

// The face file at `path` with its detected kind; the error of detect_face_kind when the
// extension names no kind. Writes the Info record "Detected format: {}" with the kind's
// text on success.
Result<FaceSource> face_from_path(std::string_view path);

}  // namespace quarn
