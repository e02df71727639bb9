#pragma once
// Ways for the tests to work the settings window while show_settings_dialog runs
// its loop: xdotool in a child process sending real X input, and steps run inside
// the loop through GTK itself.

#include "shell/config_dialog/dialog_layout.h"

#include <gtk/gtk.h>

#include <sys/types.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quarn::config_dialog::testing {

// A chain of xdotool commands; chains join with +.
struct Commands {
  std::vector<std::string> words;
};
Commands operator+(Commands first, const Commands& second);

// One xdotool run of a command chain, started at once.
class Xdotool {
 public:
  explicit Xdotool(const Commands& commands);
  ~Xdotool();
  Xdotool(const Xdotool&) = delete;
  Xdotool& operator=(const Xdotool&) = delete;

  // Waits a few seconds for the run to end; true when it ended with status 0.
  bool succeeded();

 private:
  pid_t pid_ = -1;
};

// Gives the input focus to the shown window whose title is `title` (matched
// whole), waiting for it to appear.
Commands focus_window(const std::string& title);
// Keys, text and clicks go to the focused window as real input (XTEST), not as
// events sent to a window, which fail once the window closes. They need no pause
// between them: the server queues them in order for the dialog, whose loop takes
// each in turn; only a window still to appear is waited for, by focus_window. But a
// button that a key activates takes the keyboard until the dialog has handled the
// key's release, so input after such a key must wait for the dialog (GtkSteps).
Commands press(const std::string& keys);
Commands type(const std::string& text);
// A click at the middle of `box` of the window focus_window found last.
Commands click(Box box);

// Steps run inside the dialog's loop: each waits until a shown window has its
// title, then acts on it. Polls every 20 ms while it lives.
class GtkSteps {
 public:
  using Action = std::function<void(GtkWindow*)>;
  GtkSteps();
  ~GtkSteps();
  GtkSteps(const GtkSteps&) = delete;
  GtkSteps& operator=(const GtkSteps&) = delete;

  void when_shown(std::string title, Action action);
  bool all_done() const { return steps_.empty() && !action_pending_; }

 private:
  struct PendingAction;
  static gboolean poll(gpointer data);

  struct Step {
    std::string title;
    Action action;
  };
  std::deque<Step> steps_;
  bool action_pending_ = false;
  guint source_ = 0;
};

// Closes every window after `seconds`, so a test whose input went astray ends
// with a failure instead of waiting for ever.
class Watchdog {
 public:
  explicit Watchdog(unsigned seconds);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  bool fired() const { return fired_; }

 private:
  static gboolean bite(gpointer data);

  guint source_ = 0;
  bool fired_ = false;
};

// The shown top-level window with that title, or null.
GtkWindow* find_window(const std::string& title);

// The button of `window` (a check box too) with that label, or null.
GtkWidget* find_button(GtkWindow* window, const std::string& label);

}  // namespace quarn::config_dialog::testing
