#pragma once
// The steps that build the user's settings: the stored values, the command-line
// overrides merged over them, the defaults for keys still missing, and the system's
// time format in place of "auto".

#include "core/settings/setting_def.h"
#include "core/settings/settings.h"
#include "core/settings/system/system_time_format.h"
#include "core/settings/time_format.h"

#include <functional>
#include <span>

namespace quarn {

// `base` with every pair of `overrides` inserted: an override wins, whatever its kind.
Settings merge_settings(Settings base, const Settings& overrides);

// `settings` with the default of every definition whose key is absent. A present key
// keeps its value, also when its kind differs from the definition's.
Settings fill_default_settings(Settings settings, std::span<const SettingDef> definitions);

// `settings` with every TimeFormat Auto replaced by what `system_time` gives; it is
// asked once for each such value and not at all when there is none.
Settings resolve_auto_time_format(Settings settings,
                                  const std::function<TimeFormat()>& system_time = system_time_format);

}  // namespace quarn
