#pragma once
// A group of the drawing turned by the angle its formula gives: rasterised once per
// preparation at its place in the whole drawing and turned on the GPU about its centre.

#include "core/renderer/gpu/texture_upload.h"
#include "core/renderer/svg/element/element_renderer.h"

#include <array>
#include <optional>

namespace quarn::element {

class RotateRenderer final : public ElementRenderer {
 public:
  // `element` must be a Rotate.
  explicit RotateRenderer(ClockElement element);

  Status prepare(const PrepareContext& context) override;
  void update(const gpu::Queue& queue, const ClockTime& time) override;
  void draw(const gpu::RenderPass& pass, const ClockTime& time) override;
  ElementPicture picture() const override;
  bool is_animating() const override;
  bool uses_transform() const override { return true; }

  // The centre of rotation in texture coordinates.
  std::array<float, 2> pivot_point() const { return pivot_point_; }

 private:
  ClockElement element_;
  ValueExpression angle_;
  std::optional<gpu::UploadedTexture> texture_;
  gpu::BindGroup transform_bind_group_;
  gpu::Buffer transform_buffer_;
  std::array<float, 2> pivot_point_{0.5f, 0.5f};
  std::optional<DrawingPoint> center_;
  float aspect_ = 1;
  float angle_now_ = 0;  // the angle of the last update
  std::uint32_t window_width_ = 0;
  std::uint32_t window_height_ = 0;
};

}  // namespace quarn::element
