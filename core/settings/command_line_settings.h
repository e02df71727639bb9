#pragma once
// Setting overrides on the command line: "--<key> <value>".

#include "core/settings/setting_def.h"
#include "core/settings/settings.h"

#include <span>
#include <string>

namespace quarn {

// Walks the process arguments after the program name. An argument "--<key>" naming a
// definition (exactly, in any position) takes the next argument as its value,
// whatever that is; a later override of a key replaces an earlier one. A missing or
// refused value writes the Warn record "<argument> needs <what is expected>" and is
// left out. Every other argument is passed over without a message.
Settings parse_command_line_settings(std::span<const std::string> arguments,
                                     std::span<const SettingDef> definitions);

}  // namespace quarn
