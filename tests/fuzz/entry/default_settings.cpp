/*
 * Builds the settings once, on the first call, from the built-in defaults, with the automatic time
 * format resolved to 24 hours.
 */
#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"
#include "tests/fuzz/entry/sample_times.h"

namespace quarn::fuzz {

const Settings& default_settings() {
  static const Settings settings = resolve_auto_time_format(
      fill_default_settings(Settings(), builtin_settings()), [] { return TimeFormat::Hours24; });
  return settings;
}

}  // namespace quarn::fuzz
