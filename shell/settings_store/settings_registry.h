#pragma once
// The user's settings in the registry: one value per setting definition, named by
// its key, under Software\Vantrel\<product name> of the current user. Flags and
// whole numbers are DWORDs; colours, time formats and words are strings.

#include "core/settings/setting_def.h"
#include "core/settings/settings.h"
#include "shell/settings_store/registry_error.h"
#include "shell/settings_store/registry_store.h"

#include <span>
#include <string_view>

namespace quarn {

// The stored values that read well and fit their definitions. A missing key, a
// missing value, a value of the wrong type or size, a text that does not parse, a
// number out of range or a word that is no option leaves that setting out, without
// a record. Never fails.
Settings load_settings(const registry::Store& store, std::string_view product_name,
                       std::span<const SettingDef> definitions);

// Stores the value of every definition's key, in table order, in the form of the
// value's own kind; a definition whose key the settings lack has its value deleted.
// Keys no definition names are not written. The first failure stops the save and is
// returned; the values written before it stay written.
Result<void, registry::RegistryError> save_settings(const registry::Store& store,
                                                    std::string_view product_name,
                                                    std::span<const SettingDef> definitions,
                                                    const Settings& settings);

// The same, in the current user's store.
Settings load_settings(std::string_view product_name, std::span<const SettingDef> definitions);
Result<void, registry::RegistryError> save_settings(std::string_view product_name,
                                                    std::span<const SettingDef> definitions,
                                                    const Settings& settings);

}  // namespace quarn
