#pragma once
// The three modes that show the clock in the window event loop: the screensaver, the
// preview inside a host window, and a face file. Each gives the process exit code.
// `arguments` are the process arguments with the program name first.

#include <span>
#include <string>

namespace quarn::shell {

int run_screensaver(std::span<const std::string> arguments);
int run_preview(std::span<const std::string> arguments);
int run_face_file(std::span<const std::string> arguments);

}  // namespace quarn::shell
