/*
 * Drives the settings window from tests. Xdotool spawns xdotool to run a chain built by
 * focus_window, press, type and click. GtkSteps polls the GTK loop every 20 ms. When a mapped
 * top-level window carries the next step's title, it queues that step's action on an idle
 * callback. Steps match strictly in the order they were added, one at a time. Watchdog closes
 * every mapped window when its time runs out and records that it fired.
 */
#include "window_driver.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string_view>
#include <thread>

extern char** environ;

namespace quarn::config_dialog::testing {

// The first chain is taken by value and the second is appended, so a + b runs a's words before b's
// in one xdotool run.
Commands operator+(Commands first, const Commands& second) {
  first.words.insert(first.words.end(), second.words.begin(), second.words.end());
  return first;
}

Xdotool::Xdotool(const Commands& commands) {
  std::vector<std::string> command{"xdotool"};
  command.insert(command.end(), commands.words.begin(), commands.words.end());
  std::vector<char*> argv;
  for (std::string& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // On a spawn failure pid_ is -1, so succeeded() returns false and the destructor does nothing.
  if (posix_spawnp(&pid_, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
}

Xdotool::~Xdotool() {
  // Kills a run that is still going, then reaps it. A run already reaped by succeeded() has pid_
  // -1 and is skipped.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool Xdotool::succeeded() {
  if (pid_ <= 0) return false;
  // Polls 100 times at 50 ms, about 5 seconds. Once the run is reaped, pid_ becomes -1, so a
  // second call returns false.
  for (int i = 0; i < 100; ++i) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

namespace {

// `text` as a regular expression that matches exactly it.
std::string literal_pattern(const std::string& text) {
  // Anchored at both ends, with metacharacters escaped: "a.b" becomes ^a\.b$.
  std::string pattern = "^";
  for (char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

}  // namespace

Commands focus_window(const std::string& title) {
  // %1 is the first window the search found. windowfocus --sync waits until the focus has actually
  // moved.
  return {{"search", "--sync", "--onlyvisible", "--name", literal_pattern(title), "windowfocus", "--sync", "%1"}};
}

Commands press(const std::string& keys) { return {{"key", "--window", "0", keys}}; }

// Typed as key presses: xdotool's own "type" would take the rest of the chain as
// text to type.
Commands type(const std::string& text) {
  Commands commands{{"key", "--window", "0"}};
  for (char c : text) {
    switch (c) {
      // Characters whose keysym name differs from themselves are named: "#1a" becomes numbersign,
      // 1, a.
      case '#': commands.words.push_back("numbersign"); break;
      case '+': commands.words.push_back("plus"); break;
      case '-': commands.words.push_back("minus"); break;
      case ' ': commands.words.push_back("space"); break;
      default: commands.words.push_back(std::string(1, c));
    }
  }
  return commands;
}

Commands click(Box box) {
  // The middle is taken with integer division. A box at x 10 with width 75 is clicked at x 47,
  // relative to %1.
  return {{"mousemove", "--window", "%1", std::to_string(box.x + box.width / 2),
          std::to_string(box.y + box.height / 2), "click", "--window", "0", "1"}};
}

GtkWindow* find_window(const std::string& title) {
  GtkWindow* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr; item = item->next) {
    GtkWindow* window = GTK_WINDOW(item->data);
    const char* window_title = gtk_window_get_title(window);
    // Windows that are not mapped are skipped, so a hidden window with the same title is not
    // picked. When several windows match, the last one in the list wins.
    if (window_title != nullptr && title == window_title && gtk_widget_get_mapped(GTK_WIDGET(window))) {
      found = window;
    }
  }
  g_list_free(windows);
  return found;
}

namespace {

GtkWidget* find_button_in(GtkWidget* widget, const std::string& label) {
  // Searches depth-first, checking the widget itself before its children, and stops at the first
  // match.
  if (GTK_IS_BUTTON(widget)) {
    const char* text = gtk_button_get_label(GTK_BUTTON(widget));
    if (text != nullptr && label == text) return widget;
  }
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GtkWidget* found = nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* child = children; child != nullptr && found == nullptr; child = child->next) {
    found = find_button_in(GTK_WIDGET(child->data), label);
  }
  g_list_free(children);
  return found;
}

}  // namespace

GtkWidget* find_button(GtkWindow* window, const std::string& label) {
  return find_button_in(GTK_WIDGET(window), label);
}

GtkSteps::GtkSteps() { source_ = g_timeout_add(20, &GtkSteps::poll, this); }

// Removing the source stops poll from running with a dangling this.
GtkSteps::~GtkSteps() { g_source_remove(source_); }

void GtkSteps::when_shown(std::string title, Action action) {
  steps_.push_back({std::move(title), std::move(action)});
}

// Each action runs from an idle callback of its own, so that a nested loop it
// starts (a modal dialog) does not hold up the polling for the next step. The next
// step is looked for only once that action has begun.
struct GtkSteps::PendingAction {
  GtkSteps* steps;
  Action action;
  GtkWindow* window;

  static gboolean run(gpointer data) {
    auto* pending = static_cast<PendingAction*>(data);
    // This is cleared before the action runs. An action that opens a modal dialog returns only
    // when that dialog ends, and the next step must be able to match the dialog meanwhile.
    pending->steps->action_pending_ = false;
    pending->action(pending->window);
    delete pending;
    return G_SOURCE_REMOVE;
  }
};

gboolean GtkSteps::poll(gpointer data) {
  auto& self = *static_cast<GtkSteps*>(data);
  // While an action is queued but not yet begun, no step is matched, so two steps with the same
  // title cannot take one window.
  if (self.steps_.empty() || self.action_pending_) return G_SOURCE_CONTINUE;
  GtkWindow* window = find_window(self.steps_.front().title);
  if (window == nullptr) return G_SOURCE_CONTINUE;
  self.action_pending_ = true;
  // The action is moved out before pop_front. PendingAction owns it and deletes itself after
  // running.
  g_idle_add(&PendingAction::run, new PendingAction{&self, std::move(self.steps_.front().action), window});
  self.steps_.pop_front();
  return G_SOURCE_CONTINUE;
}

Watchdog::Watchdog(unsigned seconds) { source_ = g_timeout_add_seconds(seconds, &Watchdog::bite, this); }

Watchdog::~Watchdog() { g_source_remove(source_); }

gboolean Watchdog::bite(gpointer data) {
  static_cast<Watchdog*>(data)->fired_ = true;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item != nullptr; item = item->next) {
    if (gtk_widget_get_mapped(GTK_WIDGET(item->data))) gtk_window_close(GTK_WINDOW(item->data));
  }
  g_list_free(windows);
  // Returning CONTINUE fires again every `seconds`, so windows opened after the first close are
  // also closed.
  return G_SOURCE_CONTINUE;
}

}  // namespace quarn::config_dialog::testing
