#include "platform/window_surface.h"

#include "base/log.h"
#include "platform/log_target.h"
#include "platform/x11_error_trap.h"

#include "platform/xlib.h"

#include <bit>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace quarn::platform {
namespace {

// The largest side the surface takes: X images count bytes of a row in an int.
constexpr std::uint32_t largest_side = std::numeric_limits<int>::max() / 4;

// SDL gives its windows a DirectColor visual where the server has one, with a colour
// map that passes each channel through unchanged; TrueColor passes them by itself.
bool holds_rgb_words(const XWindowAttributes& attributes) {
  const Visual* visual = attributes.visual;
  return attributes.depth >= 24 && visual != nullptr &&
         (visual->c_class == TrueColor || visual->c_class == DirectColor) &&
         visual->red_mask == 0xFF0000 && visual->green_mask == 0x00FF00 && visual->blue_mask == 0x0000FF;
}

class X11WindowSurface final : public SoftwareSurface {
 public:
  X11WindowSurface(SharedClockWindow window, Display* display, Window xwindow, Visual* visual, int depth)
      : window_(std::move(window)),
        display_(display),
        xwindow_(xwindow),
        visual_(visual),
        depth_(depth),
        gc_(XCreateGC(display, xwindow, 0, nullptr)) {}
  ~X11WindowSurface() override {
    free_pixmap();
    XFreeGC(display_, gc_);
  }

  Status resize(std::uint32_t width, std::uint32_t height) override {
    if (width > largest_side || height > largest_side) {
      return fail("a surface of {}x{} pixels is too large", width, height);
    }
    const std::uint64_t count = std::uint64_t{width} * height;
    try {
      std::vector<std::uint32_t> pixels(count, 0);
      pixels_ = std::move(pixels);
    } catch (const std::bad_alloc&) {
      return fail("cannot allocate a surface of {}x{} pixels", width, height);
    } catch (const std::length_error&) {
      return fail("cannot allocate a surface of {}x{} pixels", width, height);
    }
    width_ = width;
    height_ = height;
    free_pixmap();
    return {};
  }

  std::uint32_t width() const override { return width_; }
  std::uint32_t height() const override { return height_; }
  std::span<std::uint32_t> buffer() override { return pixels_; }

  Status present() override {
    if (pixels_.empty()) return {};
    XImage* image = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                                 reinterpret_cast<char*>(pixels_.data()), width_, height_, 32,
                                 static_cast<int>(width_ * 4));
    if (image == nullptr) return fail("cannot make an X image of {}x{} pixels", width_, height_);
    // The words are in this machine's byte order; Xlib converts for the server.
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XInitImage(image);
    if (pixmap_ == 0 && !pixmap_refused_) create_pixmap();
    std::optional<std::string> error;
    {
      X11ErrorTrap trap(display_);
      put_image(image);
      error = trap.sync();
    }
    image->data = nullptr;  // the pixels are ours
    XDestroyImage(image);
    if (error) return fail("cannot put the picture on the window: {}", *error);
    return {};
  }

 private:
  // Xlib sends a large picture in strips of at most 256 kB, which the server shows
  // one by one: the picture goes to a pixmap first and reaches the window whole. The
  // server may refuse the pixmap (short of memory, or a side over 32767 pixels); the
  // picture then goes straight to the window, in strips, until the next resize tries
  // a pixmap of the new size again.
  void create_pixmap() {
    X11ErrorTrap trap(display_);
    const Pixmap pixmap = XCreatePixmap(display_, xwindow_, width_, height_, static_cast<unsigned>(depth_));
    if (std::optional<std::string> error = trap.sync()) {
      pixmap_refused_ = true;
      log::warn(platform::log_target,
                "Cannot make a pixmap of {}x{} pixels, the picture goes straight to the window: {}", width_, height_,
                *error);
      return;
    }
    pixmap_ = pixmap;
  }

  void put_image(XImage* image) {
    if (pixmap_ == 0) {
      XPutImage(display_, xwindow_, gc_, image, 0, 0, 0, 0, width_, height_);
      return;
    }
    XPutImage(display_, pixmap_, gc_, image, 0, 0, 0, 0, width_, height_);
    XCopyArea(display_, pixmap_, xwindow_, gc_, 0, 0, width_, height_, 0, 0);
  }

  void free_pixmap() {
    if (pixmap_ != 0) XFreePixmap(display_, pixmap_);
    pixmap_ = 0;
    pixmap_refused_ = false;
  }

  SharedClockWindow window_;
  Display* display_;
  Window xwindow_;
  Visual* visual_;
  int depth_;
  GC gc_;
  Pixmap pixmap_ = 0;  // made at the first present of each size
  bool pixmap_refused_ = false;  // for this size
  std::vector<std::uint32_t> pixels_;
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
};

}  // namespace

Result<std::unique_ptr<SoftwareSurface>> create_window_surface(SharedClockWindow window) {
  if (!window) return fail("there is no window");
  Result<NativeWindowHandle> handle = window->native_window_handle();
  if (!handle.ok()) return forward_error(std::move(handle));
  auto* display = static_cast<Display*>(window->native_display_handle().display);
  if (display == nullptr) return fail("the window has no X11 display");
  const auto xwindow = static_cast<Window>(handle->window);
  XWindowAttributes attributes{};
  std::optional<std::string> error;
  {
    X11ErrorTrap trap(display);
    if (XGetWindowAttributes(display, xwindow, &attributes) == 0) error = "the server gave no attributes";
    if (std::optional<std::string> x_error = trap.sync()) error = x_error;
  }
  if (error) return fail("cannot read the window's visual: {}", *error);
  if (!holds_rgb_words(attributes)) return fail("the window's visual does not take 24-bit RGB pixels");
  return std::unique_ptr<SoftwareSurface>(
      new X11WindowSurface(std::move(window), display, xwindow, attributes.visual, attributes.depth));
}

}  // namespace quarn::platform
