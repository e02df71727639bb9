#include "private_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace quarn::config_dialog::testing {
namespace {

// Reads the display number that Xvfb writes once it accepts connections.
std::string read_display_number(int fd) {
  std::string number;
  pollfd waiting{fd, POLLIN, 0};
  while (poll(&waiting, 1, 10000) == 1) {
    char c = 0;
    if (read(fd, &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  return number;
}

}  // namespace

void PrivateXServer::SetUp() {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  fcntl(ends[0], F_SETFD, FD_CLOEXEC);
  std::vector<std::string> command{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                   "1280x1024x24", "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (spawned != 0) pid_ = -1;
  const std::string number = spawned == 0 ? read_display_number(ends[0]) : "";
  close(ends[0]);
  ASSERT_FALSE(number.empty()) << "Xvfb did not start";
  setenv("DISPLAY", (":" + number).c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  // The colour chooser keeps its choices in GSettings; keep them in memory.
  setenv("GSETTINGS_BACKEND", "memory", 1);
}

void PrivateXServer::TearDown() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

// Registered before main runs the tests.
[[maybe_unused]] const ::testing::Environment* const private_x_server =
    ::testing::AddGlobalTestEnvironment(new PrivateXServer);

}  // namespace quarn::config_dialog::testing
