#pragma once
// The badge under the clock: the badge picture scaled to a small height and drawn 1:1
// on window pixels in the middle of the margin below the clock's box.

#include "core/renderer/gpu/texture_upload.h"
#include "core/renderer/svg/element/element_renderer.h"
#include "core/renderer/svg/element/layout/window_rect.h"

#include <optional>

namespace quarn::element {

class BadgeRenderer final : public ElementRenderer {
 public:
  Status prepare(const PrepareContext& context) override;
  void update(const gpu::Queue&, const ClockTime&) override {}
  void draw(const gpu::RenderPass& pass, const ClockTime& time) override;
  ElementPicture picture() const override;
  bool is_animating() const override { return false; }
  bool uses_transform() const override { return false; }

  // Where the badge lies since the last successful prepare.
  std::optional<WindowRect> rect() const { return rect_; }

 private:
  gpu::Buffer vertices_;
  std::optional<gpu::UploadedTexture> texture_;
  std::optional<WindowRect> rect_;
};

}  // namespace quarn::element
