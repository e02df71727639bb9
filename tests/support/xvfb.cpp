#include "tests/support/xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace quarn::testing {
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

XvfbServer start_xvfb(const std::string& screen) {
  XvfbServer server;
  int ends[2];
  if (pipe(ends) != 0) return server;
  fcntl(ends[0], F_SETFD, FD_CLOEXEC);
  // No reset when the last client leaves: a reset closes a client connecting at that
  // moment, which then dies of SIGPIPE.
  std::vector<std::string> command{
      "Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawnp(&server.pid, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  if (spawned != 0) server.pid = -1;
  const std::string number = spawned == 0 ? read_display_number(ends[0]) : "";
  close(ends[0]);
  if (!number.empty()) server.display = ":" + number;
  return server;
}

void stop_xvfb(XvfbServer& server) {
  if (server.pid <= 0) return;
  kill(server.pid, SIGTERM);
  waitpid(server.pid, nullptr, 0);
  server.pid = -1;
}

}  // namespace quarn::testing
