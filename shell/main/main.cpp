// vantrel-quarn: the screensaver program.

#include "base/log.h"
#include "shell/main/run_program.h"

#include <string>
#include <vector>

// Logging is installed from the environment before any mode runs, so every mode's records go
// through it.
int main(int argc, char** argv) {
  quarn::log::install(quarn::log::read_environment());
  const std::vector<std::string> arguments(argv, argv + argc);
  return quarn::shell::run_program(arguments);
}
