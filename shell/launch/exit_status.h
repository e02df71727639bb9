#pragma once
// How the process ends: exit code 0 on success; on an error "Error: {}" and a line
// break on standard error, and exit code 1.

#include "base/result.h"

#include <cstdio>
#include <string>

namespace quarn::shell {

inline constexpr int exit_success = 0;
inline constexpr int exit_failure = 1;

std::string error_line(const Error& error);

// Writes the error line for a failure and gives the exit code.
int exit_code(const Status& outcome, std::FILE* error_output = stderr);

}  // namespace quarn::shell
