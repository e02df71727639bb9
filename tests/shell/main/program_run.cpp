#include "program_run.h"

#include "tests/support/temp_dir.h"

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
  void SetUp() override {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> command{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                     "1920x1080x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string number;
    pollfd waiting{ends[0], POLLIN, 0};
    while (spawned == 0 && poll(&waiting, 1, 10000) == 1) {
      char c = 0;
      if (read(ends[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(ends[0]);
    if (spawned != 0) pid_ = -1;
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    runtime_ = std::make_unique<quarn::testing::TempDir>();
    setenv("XDG_RUNTIME_DIR", runtime_->path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", runtime_->path().c_str(), 1);  // settings of the test's own
    setenv("GSETTINGS_BACKEND", "memory", 1);
  }
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    runtime_.reset();
  }

 private:
  pid_t pid_ = -1;
  std::unique_ptr<quarn::testing::TempDir> runtime_;
};

[[maybe_unused]] const ::testing::Environment* const private_x_server =
    ::testing::AddGlobalTestEnvironment(new PrivateXServer);

std::string read_text(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  return quarn::testing::read_file(path);
}

}  // namespace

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

ProgramRun::ProgramRun(const std::vector<std::string>& arguments,
                       const std::map<std::string, std::string>& environment) {
  folder_ = std::filesystem::temp_directory_path() /
            ("quarn-run-" + std::to_string(getpid()) + "-" + std::to_string(std::rand()));
  std::filesystem::create_directories(folder_);
  std::map<std::string, std::string> variables{{"VANTREL_LOG", "debug"},
                                               {"VANTREL_LOG_FILE", (folder_ / "log").string()}};
  for (const auto& [name, value] : environment) variables[name] = value;
  pid_ = fork();
  if (pid_ == 0) {
    for (const auto& [name, value] : variables) {
      if (value.empty()) unsetenv(name.c_str());
      else setenv(name.c_str(), value.c_str(), 1);
    }
    const int error_file = open((folder_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(error_file, STDERR_FILENO);
    std::vector<std::string> words{QUARN_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
}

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

bool ProgramRun::wait_for_log(const std::string& text, std::chrono::milliseconds timeout) const {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    if (log().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(20ms);
  }
  return log().find(text) != std::string::npos;
}

bool ProgramRun::running() {
  if (status_ || pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  status_ = status;
  return false;
}

std::optional<int> ProgramRun::wait_exit(std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (running() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(20ms);
  if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

}  // namespace quarn::shell::testing
