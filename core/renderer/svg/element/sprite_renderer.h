#pragma once
// A frame set drawn over the whole clock: one texture per frame, each the whole
// drawing's box with only that frame drawn, so the frame lies exactly where it stands
// in the drawing. The value formula picks the frame.

#include "core/renderer/gpu/texture_upload.h"
#include "core/renderer/svg/element/element_renderer.h"

#include <cstdint>
#include <vector>

namespace quarn::element {

class SpriteRenderer final : public ElementRenderer {
 public:
  // `element` must be a Sprite.
  explicit SpriteRenderer(ClockElement element);

  Status prepare(const PrepareContext& context) override;
  void update(const gpu::Queue& queue, const ClockTime& time) override;
  void draw(const gpu::RenderPass& pass, const ClockTime& time) override;
  ElementPicture picture() const override;
  bool is_animating() const override { return false; }
  bool uses_transform() const override { return false; }

  // The frame shown.
  std::uint32_t frame() const { return frame_; }

 private:
  ClockElement element_;
  ValueExpression value_;
  std::vector<gpu::UploadedTexture> textures_;
  std::uint32_t frame_ = 0;
  std::uint32_t window_width_ = 0;
  std::uint32_t window_height_ = 0;
};

}  // namespace quarn::element
