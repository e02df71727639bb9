/*
 * Wraps one Xlib connection, opened in the constructor and closed in the destructor; each method
 * returns early with an empty or zero result when it did not open. Calls that change windows,
 * selections or the input mask end with XSync so the server has acted before the test looks. Calls
 * that may name a window already gone install an error handler that ignores errors around a sync,
 * so a vanished window gives an empty result instead of Xlib's default handler ending the process.
 * wait_for_mapped sees only windows mapped after watch_top_level_windows selected
 * SubstructureNotify on the root.
 */
#include "tests/platform/support/x11_test_client.h"

#include "platform/x11_display.h"

#include <poll.h>

#include <algorithm>
#include <string>

namespace quarn::testing {
namespace {

// Returning 0 drops the error; it is installed only around calls that may name a destroyed window.
int ignore_errors(Display*, XErrorEvent*) { return 0; }

// The window's title; empty when it has none or is gone.
std::string window_title(Display* display, Window window) {
  XErrorHandler previous = XSetErrorHandler(ignore_errors);
  char* name = nullptr;
  const bool named = XFetchName(display, window, &name) != 0 && name != nullptr;
  // The sync makes any error of XFetchName arrive while ignore_errors is still installed.
  XSync(display, False);
  XSetErrorHandler(previous);
  std::string title = named ? name : "";
  if (name != nullptr) XFree(name);
  return title;
}

}  // namespace

X11TestClient::X11TestClient() : display_(platform::open_x11_display()) {}

X11TestClient::~X11TestClient() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

// The sync has the server create and map the window before its id is returned.
std::uint64_t X11TestClient::create_window(int x, int y, std::uint32_t width, std::uint32_t height) {
  if (display_ == nullptr) return 0;
  const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), x, y, width, height, 0, 0,
                                            BlackPixel(display_, DefaultScreen(display_)));
  XMapWindow(display_, window);
  XSync(display_, False);
  return window;
}

bool X11TestClient::own_selection(const std::string& name, bool owned) {
  if (display_ == nullptr) return false;
  const Atom selection = XInternAtom(display_, name.c_str(), False);
  // Taking the selection needs an owner window, a new unmapped 1x1 one on each call; giving it up
  // sets None.
  const Window owner =
      owned ? XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0) : None;
  XSetSelectionOwner(display_, selection, owner, CurrentTime);
  // Read back from the server at once, so true means it now lists that owner.
  const bool done = XGetSelectionOwner(display_, selection) == owner;
  XSync(display_, False);
  return done;
}

void X11TestClient::destroy_window(std::uint64_t window) {
  if (display_ == nullptr) return;
  XDestroyWindow(display_, static_cast<Window>(window));
  XSync(display_, False);
}

void X11TestClient::resize_window(std::uint64_t window, std::uint32_t width, std::uint32_t height) {
  if (display_ == nullptr) return;
  XResizeWindow(display_, static_cast<Window>(window), width, height);
  XSync(display_, False);
}

std::pair<std::uint32_t, std::uint32_t> X11TestClient::screen_size() {
  if (display_ == nullptr) return {0, 0};
  const int screen = DefaultScreen(display_);
  return {static_cast<std::uint32_t>(DisplayWidth(display_, screen)),
          static_cast<std::uint32_t>(DisplayHeight(display_, screen))};
}

void X11TestClient::move_to_top(std::uint64_t window, int x, int y) {
  if (display_ == nullptr) return;
  XMoveWindow(display_, static_cast<Window>(window), x, y);
  XRaiseWindow(display_, static_cast<Window>(window));
  XSync(display_, False);
}

std::optional<WindowGeometry> X11TestClient::geometry(std::uint64_t window) {
  if (display_ == nullptr) return std::nullopt;
  XErrorHandler previous = XSetErrorHandler(ignore_errors);
  XWindowAttributes attributes{};
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // Both calls must succeed; XQueryTree supplies the parent, which differs from the root for a
  // reparented or embedded window.
  const bool read = XGetWindowAttributes(display_, static_cast<Window>(window), &attributes) != 0 &&
                    XQueryTree(display_, static_cast<Window>(window), &root, &parent, &children, &count) != 0;
  XSync(display_, False);
  XSetErrorHandler(previous);
  // The children list is not used, only freed.
  if (children != nullptr) XFree(children);
  if (!read) return std::nullopt;
  // `mapped` is true both for IsViewable and for IsUnviewable, a window mapped under an unmapped
  // ancestor.
  return WindowGeometry{parent, attributes.x, attributes.y, static_cast<std::uint32_t>(attributes.width),
                        static_cast<std::uint32_t>(attributes.height), attributes.map_state != IsUnmapped};
}

std::string X11TestClient::focused_window_title() {
  if (display_ == nullptr) return {};
  Window focus = None;
  int revert_to = 0;
  XGetInputFocus(display_, &focus, &revert_to);
  // PointerRoot means the focus follows the pointer, so no single window is named.
  if (focus == None || focus == PointerRoot) return {};
  return window_title(display_, focus);
}

void X11TestClient::request_close(std::uint64_t window) {
  if (display_ == nullptr) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(window);
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  // Format 32, with the WM_DELETE_WINDOW atom in the first word and the time in the second, as
  // ICCCM lays out WM_PROTOCOLS messages.
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window.
  XSendEvent(display_, static_cast<Window>(window), False, NoEventMask, &event);
  // Flushed, not synced: the request is sent without waiting for a reply.
  XFlush(display_);
}

void X11TestClient::watch_top_level_windows() {
  if (display_ == nullptr) return;
  // Replaces any input mask this connection had on the root window.
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  XSync(display_, False);
}

std::optional<std::uint64_t> X11TestClient::wait_for_mapped(const std::string& title,
                                                            std::chrono::milliseconds timeout) {
  if (display_ == nullptr) return std::nullopt;
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Drains the queue first; other events and MapNotify of windows with another title are
    // dropped.
    while (XPending(display_) > 0) {
      XEvent event{};
      XNextEvent(display_, &event);
      if (event.type == MapNotify && window_title(display_, event.xmap.window) == title) return event.xmap.window;
    }
    // Time left, truncated to whole milliseconds.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    // Sleeps on the connection's socket for just past the time left, at most one second: 350 ms
    // left waits 351 ms, 2500 ms left waits 1000 ms; each wake drains the queue and re-measures.
    poll(&connection, 1, static_cast<int>(std::min<std::int64_t>(left.count() + 1, 1000)));
  }
}

}  // namespace quarn::testing
