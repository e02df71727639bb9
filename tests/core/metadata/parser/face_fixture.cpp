/*
 * Builds test faces as SVG text and default settings with a 24-hour format. It also provides a
 * loader whose fake drawing answers marker boxes from a FakeLayout instead of laying the SVG out.
 */
#include "face_fixture.h"

#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"

#include <fmt/format.h>

namespace quarn::testing {
namespace {

class FakeDrawing final : public MarkerDrawing {
 public:
  // Keeps its own copy of the layout, so boxes added later are not seen by drawings already made.
  explicit FakeDrawing(const FakeLayout& layout) : layout_(layout) {}
  float width() const override { return layout_.width; }
  float height() const override { return layout_.height; }
  // find takes a string_view directly because the map compares with std::less<>. Unknown ids give
  // nullopt.
  std::optional<MarkerBox> bounding_box(std::string_view id) const override {
    const auto found = layout_.boxes.find(id);
    if (found == layout_.boxes.end()) return std::nullopt;
    return found->second;
  }

 private:
  FakeLayout layout_;
};

}  // namespace

std::string face(std::string_view metadata, std::string_view drawing, std::string_view root_attributes) {
  // The root attributes go inside the vantrel opening tag, and the metadata goes between its tags.
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">\n"
      "<metadata><vantrel {}>\n{}\n</vantrel></metadata>\n{}\n</svg>\n",
      root_attributes, metadata, drawing);
}

// Fills every built-in setting with its default, then turns an Auto time format into 24 hours.
Settings default_settings() {
  return resolve_auto_time_format(fill_default_settings(Settings(), builtin_settings()),
                                  [] { return TimeFormat::Hours24; });
}

std::string error_text(const Result<ClockMetadata>& result) {
  return result.ok() ? "(no error)" : result.error().message;
}

MarkerDrawingLoader FakeLayout::loader() {
  // Captures this, so the FakeLayout must outlive the loader. The SVG text is ignored, and each
  // call adds one to loads.
  return [this](std::string_view) -> Result<std::unique_ptr<MarkerDrawing>> {
    ++loads;
    return std::unique_ptr<MarkerDrawing>(std::make_unique<FakeDrawing>(*this));
  };
}

}  // namespace quarn::testing
