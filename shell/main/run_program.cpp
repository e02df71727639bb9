/*
 * Dispatches on the mode chosen from the arguments; the settings mode alone takes no arguments.
 */
#include "shell/main/run_program.h"

#include "shell/launch/run_mode.h"
#include "shell/main/clock_modes.h"
#include "shell/main/settings_mode.h"

namespace quarn::shell {

int run_program(std::span<const std::string> arguments) {
  switch (choose_run_mode(arguments)) {
    case RunMode::Screensaver:
      return run_screensaver(arguments);
    case RunMode::Preview:
      return run_preview(arguments);
    case RunMode::Settings:
      return run_settings_mode();
    case RunMode::FaceFile:
      return run_face_file(arguments);
  }
  // Reached only for a value outside the enumerators, which then runs the screensaver.
  return run_screensaver(arguments);
}

}  // namespace quarn::shell
