/*
 * Maps a Status to the process exit code; for a failure, the error's message is first written as
 * one line to the given stream and flushed.
 */
#include "shell/launch/exit_status.h"

#include <fmt/format.h>

namespace quarn::shell {

std::string error_line(const Error& error) { return fmt::format("Error: {}\n", error.message); }

int exit_code(const Status& outcome, std::FILE* error_output) {
  if (outcome.ok()) return exit_success;
  const std::string line = error_line(outcome.error());
  std::fwrite(line.data(), 1, line.size(), error_output);
  // Flushed because the stream passed in may be buffered.
  std::fflush(error_output);
  return exit_failure;
}

}  // namespace quarn::shell
