#pragma once
// A connection of its own to the X server of DISPLAY, doing what other programs do to
// the clock's window: a host window for the preview, the geometry a window has, a
// close request as a window manager sends it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

struct _XDisplay;

namespace quarn::testing {

struct WindowGeometry {
  std::uint64_t parent = 0;
  int x = 0;
  int y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool mapped = false;
};

class X11TestClient {
 public:
  X11TestClient();  // check connected()
  ~X11TestClient();
  X11TestClient(const X11TestClient&) = delete;
  X11TestClient& operator=(const X11TestClient&) = delete;

  bool connected() const { return display_ != nullptr; }

  // A mapped top-level window of that size at (x, y); 0 on failure.
  std::uint64_t create_window(int x, int y, std::uint32_t width, std::uint32_t height);
  void destroy_window(std::uint64_t window);
  void resize_window(std::uint64_t window, std::uint32_t width, std::uint32_t height);
  // The size of the default screen.
  std::pair<std::uint32_t, std::uint32_t> screen_size();
  // Moves the window and raises it above its siblings.
  void move_to_top(std::uint64_t window, int x, int y);
  // None when the window does not exist.
  std::optional<WindowGeometry> geometry(std::uint64_t window);
  // The title of the window that has the input focus; empty when the focus is on no
  // window with a title (none, the root window, or the window under the pointer).
  std::string focused_window_title();
  // Sends WM_DELETE_WINDOW, as a window manager does when the user closes a window.
  void request_close(std::uint64_t window);
  // Takes (or, with `owned` false, gives up) the selection `name` with a window of
  // its own, as a window manager takes WM_S0 of the screen it manages.
  bool own_selection(const std::string& name, bool owned = true);

  // From now on, notes every top-level window that is mapped.
  void watch_top_level_windows();
  // Waits, at most `timeout`, until a top-level window titled `title` is mapped (since
  // watch_top_level_windows was called); its id, or nothing.
  std::optional<std::uint64_t> wait_for_mapped(const std::string& title, std::chrono::milliseconds timeout);

 private:
  _XDisplay* display_;
};

}  // namespace quarn::testing
