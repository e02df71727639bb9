/*
 * Adapts a laid-out raster::Drawing to the MarkerDrawing interface the marker pass uses;
 * load_rendered_drawing builds one from face text and passes any parse error on unchanged.
 */
#include "core/metadata/parser/rendered_marker_drawing.h"

#include "core/svg/raster/drawing.h"

namespace quarn::parser_detail {
namespace {

class RenderedMarkerDrawing final : public MarkerDrawing {
 public:
  explicit RenderedMarkerDrawing(raster::Drawing drawing) : drawing_(std::move(drawing)) {}

  float width() const override { return drawing_.size().width; }
  float height() const override { return drawing_.size().height; }

  // The box the element paints when drawn alone in its place.
  std::optional<MarkerBox> bounding_box(std::string_view id) const override {
    const raster::ElementTarget* target = drawing_.find(id);
    if (target == nullptr) return std::nullopt;
    const Result<std::optional<raster::DrawingRect>> box = drawing_.handle().ink_box(target->layer);
    // A failed ink box and an element that paints nothing both give no box, so the marker pass
    // reports either case as a marker not found.
    if (!box.ok() || !*box) return std::nullopt;
    return **box;
  }

 private:
  raster::Drawing drawing_;
};

}  // namespace

Result<std::unique_ptr<MarkerDrawing>> load_rendered_drawing(std::string_view text) {
  Result<raster::Drawing> drawing = raster::parse_drawing(text);
  if (!drawing.ok()) return forward_error(std::move(drawing));
  return std::unique_ptr<MarkerDrawing>(std::make_unique<RenderedMarkerDrawing>(std::move(drawing).value()));
}

}  // namespace quarn::parser_detail
