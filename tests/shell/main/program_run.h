#pragma once
// Running vantrel-quarn as a user would: on an X server of the test's own, with its
// log records going to a file and its standard error kept apart.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quarn::shell::testing {

using namespace std::chrono_literals;

// Runs a command line through the shell and gives its standard output; nothing when
// it fails.
std::optional<std::string> run_command(const std::string& command);

// Presses the space bar once the clock's full-screen window has the input focus. The
// program focuses the window itself right after mapping it, which may come after
// its first frame: a key pressed before reaches no window of the program. False when
// the focus does not come within 20 s or xdotool fails.
bool press_space_on_the_clock();

class ProgramRun {
 public:
  // Starts the program with `arguments` and the environment changed by `environment`
  // (an empty value removes the variable). Records at Debug and above go to the log.
  // `program` is the built program unless another file is given, such as an
  // installed copy.
  explicit ProgramRun(const std::vector<std::string>& arguments,
                      const std::map<std::string, std::string>& environment = {},
                      const std::filesystem::path& program = QUARN_PROGRAM);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  std::string log() const;
  std::string error_output() const;
  // Waits until the log holds `text`; false after `timeout`. On a busy machine the
  // program may take tens of seconds to set up its GPU before its first frame.
  bool wait_for_log(const std::string& text, std::chrono::milliseconds timeout = 60s) const;
  // The exit code once the program has ended within `timeout`; nothing when it has
  // not ended (or ended by a signal).
  std::optional<int> wait_exit(std::chrono::milliseconds timeout = 20s);
  bool running();

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace quarn::shell::testing
