#pragma once
// A drawing loaded into librsvg: its size, the box an element paints when drawn alone,
// and rendering into a cairo context. A handle is used by one thread at a time; it may
// move between threads.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/svg/raster/font_database.h"
#include "core/svg/raster/geometry.h"

struct _RsvgHandle;
struct _cairo;  // cairo_t

namespace quarn::raster {

class SvgHandle {
 public:
  // Loads the text; texts holding "<text" or "<tspan" get the system fonts first. The
  // error is librsvg's message, or a message of its own for a drawing without a size.
  static Result<SvgHandle> load(std::string_view text);

  DrawingSize size() const { return size_; }
  // Whether the system fonts were attached for this text.
  bool has_fonts() const { return fonts_ != nullptr; }

  // The ink box of the element librsvg knows as `layer` ("#" and its id) as it paints
  // when rendered alone in its place in the drawing, in drawing units; nothing when it
  // paints nothing. The error is librsvg's message.
  Result<std::optional<DrawingRect>> ink_box(const std::string& layer) const;
  // The ink box of the whole drawing, in drawing units; nothing when it paints nothing.
  Result<std::optional<DrawingRect>> ink_box() const;

  // Renders the whole drawing (no layer) or one element alone in its place, with the
  // drawing's origin at the context's origin and one drawing unit to one unit of the
  // context. librsvg composes what an element paints with opacity, a mask or a filter
  // in pictures that cover the page (0, 0) to size() only: such parts off the page are
  // lost (see staged_text.h). The error is librsvg's message.
  Status render(_cairo* context, const std::string* layer) const;

 private:
  struct HandleDeleter {
    void operator()(_RsvgHandle* handle) const;
  };
  using HandlePtr = std::unique_ptr<_RsvgHandle, HandleDeleter>;

  SvgHandle(HandlePtr handle, DrawingSize size, std::shared_ptr<const FontDatabase> fonts);
  // The ink box of the element `layer`, or of the whole drawing for none.
  Result<std::optional<DrawingRect>> measure(const char* layer) const;

  HandlePtr handle_;
  DrawingSize size_;
  std::shared_ptr<const FontDatabase> fonts_;
};

}  // namespace quarn::raster
