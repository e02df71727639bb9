#pragma once
// The program cannot go on without its window.

#include <string_view>

namespace quarn {

// Writes "Error: Failed to create the window: {}" to standard error and ends the
// process with exit code 1.
[[noreturn]] void end_process_without_window(std::string_view message);

}  // namespace quarn
