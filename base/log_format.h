#pragma once
// The record format: "[<UTC time to the millisecond>Z <LEVEL padded to 5> <target>]
// <message>", with the later lines of a message indented by four blanks.

#include "base/log.h"

#include <chrono>
#include <string>
#include <string_view>

namespace quarn::log {

// One whole record line (with its final line break) as the formatter writes it.
std::string format_record(std::chrono::system_clock::time_point time, Level level,
                          std::string_view target, std::string_view message, bool colour);

}  // namespace quarn::log
