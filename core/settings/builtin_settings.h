#pragma once
// The five settings the program knows, in the order of the settings window's rows,
// of the store's writes and of command-line matching.

#include "core/settings/setting_def.h"

#include <span>

namespace quarn {

// "backgroundcolor", "seconds", "timeformat", "wave" and "size".
std::span<const SettingDef> builtin_settings();

}  // namespace quarn
