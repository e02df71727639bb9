/*
 * Builds the built-in settings with seconds on or off and parses the built-in face against them.
 * Each result is kept in a function-local static, so the parse happens on the first call only.
 */
#include "tests/assets/parsed_face.h"

#include "assets/builtin_face.h"
#include "core/metadata/parser/parse_metadata.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"

#include <gtest/gtest.h>

namespace quarn::testing::tessary {
namespace {

ClockMetadata parse_or_fail(bool seconds) {
  auto metadata = parse_metadata(builtin_face_text(), builtin_settings_with(seconds));
  if (metadata.ok()) return std::move(*metadata);
  // ADD_FAILURE does not stop the test, so the caller gets empty metadata. Since the static keeps
  // that result, only the first test to ask reports the failure.
  ADD_FAILURE() << "the built-in face does not parse: " << metadata.error().message;
  return {};
}

}  // namespace

Settings builtin_settings_with(bool seconds) {
  Settings settings = fill_default_settings({}, builtin_settings());
  settings = resolve_auto_time_format(std::move(settings), [] { return TimeFormat::Hours24; });
  settings.insert("seconds", SettingValue::from_boolean(seconds));
  return settings;
}

const ClockMetadata& parsed_face(bool seconds) {
  if (seconds) {
    static const ClockMetadata with_seconds = parse_or_fail(true);
    return with_seconds;
  }
  static const ClockMetadata without_seconds = parse_or_fail(false);
  return without_seconds;
}

}  // namespace quarn::testing::tessary
