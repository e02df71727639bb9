/*
 * Builds the built-in face for the benchmarks: default settings with the automatic time format
 * fixed at 24 hours, the metadata parsed against them, and the text cropped to the metadata's
 * bounds, forwarding any error.
 */
#include "bench/support/builtin_face.h"

#include "assets/builtin_face.h"
#include "core/metadata/parser/parse_metadata.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"
#include "core/svg/bounds.h"

namespace quarn::bench_support {

Result<CroppedFace> cropped_builtin_face() {
  Settings settings = fill_default_settings({}, builtin_settings());
  settings = resolve_auto_time_format(std::move(settings), [] { return TimeFormat::Hours24; });
  Result<ClockMetadata> metadata = parse_metadata(builtin_face_text(), settings);
  if (!metadata.ok()) return forward_error(std::move(metadata));
  Result<std::string> cropped =
      svg::crop_to_bounds(builtin_face_text(), metadata->bounds.value_or(svg::BoundsRect{}));
  if (!cropped.ok()) return forward_error(std::move(cropped));
  return CroppedFace{std::move(cropped).value(), std::move(metadata).value()};
}

}  // namespace quarn::bench_support
