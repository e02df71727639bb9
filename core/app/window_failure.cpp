/*
 * Reports a failed window creation on standard error and ends the process with code 1.
 */
#include "core/app/window_failure.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace quarn {

void end_process_without_window(std::string_view message) {
  fmt::print(stderr, "Error: Failed to create the window: {}\n", message);
  std::fflush(stderr);
  std::exit(1);
}

}  // namespace quarn
