/*
 * Builds a FaceSource for a face file path, with the kind detect_face_kind finds; the file itself
 * is not read here.
 */
#include "core/view/face_source.h"

#include "base/log.h"
#include "core/view/log_target.h"

namespace quarn {

Result<FaceSource> face_from_path(std::string_view path) {
  Result<FaceKind> kind = detect_face_kind(path);
  if (!kind.ok()) return fail(kind.error().message);
  log::info(view_log_target, "Detected format: {}", face_kind_text(*kind));
  return FaceSource{face_content::Path{std::string(path)}, *kind};
}

}  // namespace quarn
