/*
 * Starts the program under test the way a user would and lets tests watch it. A global gtest
 * environment starts a private Xvfb once and points DISPLAY and the XDG folders at it and at a
 * temporary folder, so every child inherits them. ProgramRun forks the program with the
 * environment changes applied and stderr sent to a file in its own folder. The program's log also
 * goes to that folder, where log() and error_output() reread them on each call. running() reaps
 * the child without blocking and caches its status. wait_exit, the destructor and wait_for_log
 * build on these by polling every 20 ms.
 */
#include "program_run.h"

#include "tests/platform/support/x11_test_client.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace quarn::shell::testing {
namespace {

// An Xvfb of 1920 x 1080 for the test process, started before the first test.
class PrivateXServer : public ::testing::Environment {
 public:
  // Runs once before the first test. Removing WAYLAND_DISPLAY leaves DISPLAY as the only display
  // the children can reach.
  void SetUp() override {
    server_ = quarn::testing::start_xvfb("1920x1080x24");
    ASSERT_FALSE(server_.display.empty()) << "Xvfb did not start";
    setenv("DISPLAY", server_.display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    runtime_ = std::make_unique<quarn::testing::TempDir>();
    setenv("XDG_RUNTIME_DIR", runtime_->path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", runtime_->path().c_str(), 1);  // settings of the test's own
    // The memory backend keeps GSettings from writing to any store on disk.
    setenv("GSETTINGS_BACKEND", "memory", 1);
  }
  // The server is stopped before the runtime folder it used is removed.
  void TearDown() override {
    quarn::testing::stop_xvfb(server_);
    runtime_.reset();
  }

 private:
  quarn::testing::XvfbServer server_;
  std::unique_ptr<quarn::testing::TempDir> runtime_;
};

// Registered during static initialisation so gtest runs it, and gtest then owns the object.
[[maybe_unused]] const ::testing::Environment* const private_x_server =
    ::testing::AddGlobalTestEnvironment(new PrivateXServer);

// Returns an empty string for a file not yet written, such as the log before the program's first
// record.
std::string read_text(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  return quarn::testing::read_file(path);
}

}  // namespace

// pclose gives the command's wait status. Anything but a zero exit discards the output and gives
// nullopt.
std::optional<std::string> run_command(const std::string& command) {
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
  const int status = pclose(pipe);
  if (status != 0) return std::nullopt;
  return output;
}

// Polls the focused window's title every 20 ms, for at most 20 s.
bool press_space_on_the_clock() {
  quarn::testing::X11TestClient x;
  const auto until = std::chrono::steady_clock::now() + 20s;
  while (x.focused_window_title() != "Vantrel") {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(20ms);
  }
  return run_command("xdotool key space").has_value();
}

ProgramRun::ProgramRun(const std::vector<std::string>& arguments,
                       const std::map<std::string, std::string>& environment, const std::filesystem::path& program) {
  // The process id and a random number keep folders of runs in one process, or of parallel test
  // processes, apart.
  folder_ = std::filesystem::temp_directory_path() /
            ("quarn-run-" + std::to_string(getpid()) + "-" + std::to_string(std::rand()));
  std::filesystem::create_directories(folder_);
  // Debug logging to the folder's log file is the default. Entries in `environment` replace these.
  std::map<std::string, std::string> variables{{"VANTREL_LOG", "debug"},
                                               {"VANTREL_LOG_FILE", (folder_ / "log").string()}};
  for (const auto& [name, value] : environment) variables[name] = value;
  // The child branch sets up its environment and stderr, then replaces itself with the program.
  // The parent keeps pid_.
  pid_ = fork();
  if (pid_ == 0) {
    for (const auto& [name, value] : variables) {
      // An empty value removes the variable, as when LD_LIBRARY_PATH is cleared for installed
      // runs.
      if (value.empty()) unsetenv(name.c_str());
      else setenv(name.c_str(), value.c_str(), 1);
    }
    const int error_file = open((folder_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(error_file, STDERR_FILENO);
    // argv points into `words`, which must stay alive until execv.
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit ends the child without running the parent's atexit
    // handlers or flushing its copied stdio buffers.
    _exit(127);
  }
}

// Kills and reaps a child still running, so none outlives the test. Folder removal errors are
// ignored.
ProgramRun::~ProgramRun() {
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

std::string ProgramRun::log() const { return read_text(folder_ / "log"); }
std::string ProgramRun::error_output() const { return read_text(folder_ / "stderr"); }

// One last look after the deadline, so text written during the final sleep still counts.
bool ProgramRun::wait_for_log(const std::string& text, std::chrono::milliseconds timeout) const {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    if (log().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(20ms);
  }
  return log().find(text) != std::string::npos;
}

// A child can be reaped only once, so its status is kept in status_. From then on it counts as
// ended, as does a failed fork (pid_ negative).
bool ProgramRun::running() {
  if (status_ || pid_ <= 0) return false;
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child runs.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  status_ = status;
  return false;
}

// A child ended by a signal, such as the destructor's SIGKILL, has no exit code and gives nullopt.
std::optional<int> ProgramRun::wait_exit(std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (running() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(20ms);
  if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

}  // namespace quarn::shell::testing
