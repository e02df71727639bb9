#pragma once
// Runs the one mode the command line asks for and gives the process exit code.

#include <span>
#include <string>

namespace quarn::shell {

// `arguments` are the process arguments with the program name first.
int run_program(std::span<const std::string> arguments);

}  // namespace quarn::shell
