/*
 * Draws one group of the drawing turned about a pivot. prepare rasterises the group where it
 * stands in the whole drawing, uploads it, and makes a uniform buffer and bind group for its
 * transform. update evaluates the angle formula and writes the transform, and draw binds the
 * texture and the transform and draws. Until a prepare has succeeded, update, picture and draw do
 * nothing.
 */
#include "core/renderer/svg/element/rotate_renderer.h"

#include "core/renderer/gpu/buffers.h"
#include "core/renderer/gpu/uniforms.h"
#include "core/renderer/svg/element/layout/rotation.h"
#include "core/renderer/svg/element/uniform_bind_group.h"
#include "core/svg/raster/rasterize.h"

#include <fmt/format.h>

namespace quarn::element {

// The initialisers read element_ rather than the parameter, which has been moved from; element_ is
// declared before angle_ and center_, so it is set first.
RotateRenderer::RotateRenderer(ClockElement element)
    : element_(std::move(element)),
      angle_(element_.transform.rotate()->angle_expr),
      center_(element_.transform.rotate()->center) {}

Status RotateRenderer::prepare(const PrepareContext& context) {
  auto pixmap = raster::rasterize_element_in_place(context.drawing, element_.id, context.box_width, context.box_height);
  if (!pixmap.ok()) return forward_error(std::move(pixmap));
  auto texture = gpu::upload_texture(context.device, context.queue, {pixmap->rgba(), pixmap->width(), pixmap->height()},
                                     fmt::format("{} Texture", element_.id));
  if (!texture.ok()) return forward_error(std::move(texture));
  gpu::Buffer buffer = gpu::create_buffer(context.device, fmt::format("{} Transform Buffer", element_.id),
                                          WGPUBufferUsage::Uniform | WGPUBufferUsage::CopyDst, sizeof(gpu::Transform));
  gpu::BindGroup bind_group = uniform_bind_group(context.device, fmt::format("{} Transform Bind Group", element_.id),
                                                 context.pipelines.transform_layout, buffer);
  // The members are replaced only after every step that can fail, so a failed prepare keeps the
  // earlier texture and buffer.
  pivot_point_ = rotation_pivot(center_, context.drawing.size());
  // The picture's width over its height: a 400 by 200 picture gives 2.
  aspect_ = static_cast<float>(pixmap->width()) / static_cast<float>(pixmap->height());
  texture_ = std::move(*texture);
  transform_bind_group_ = std::move(bind_group);
  transform_buffer_ = std::move(buffer);
  window_width_ = context.window_width;
  window_height_ = context.window_height;
  return {};
}

void RotateRenderer::update(const gpu::Queue& queue, const ClockTime& time) {
  if (!transform_buffer_) return;
  angle_now_ = angle_.number(time);
  const gpu::Transform transform = rotation_transform(angle_now_, pivot_point_, aspect_);
  wgpuQueueWriteBuffer(queue.get(), transform_buffer_.get(), 0, &transform, sizeof(transform));
}

ElementPicture RotateRenderer::picture() const {
  if (!texture_ || !transform_bind_group_) return {};
  // Turned, the group may reach any pixel of the window.
  return {WindowRect{0, 0, window_width_, window_height_}, {float_bits(angle_now_), 0, 0, 0}};
}

void RotateRenderer::draw(const gpu::RenderPass& pass, const ClockTime&) {
  if (!texture_ || !transform_bind_group_) return;
  const std::uint32_t zero = 0;
  wgpuRenderPassEncoderSetBindGroup(pass.get(), 0, texture_->bind_group.get(), 0, nullptr);
  // Passes one dynamic offset, zero, because the buffer holds a single Transform.
  wgpuRenderPassEncoderSetBindGroup(pass.get(), 1, transform_bind_group_.get(), 1, &zero);
  wgpuRenderPassEncoderDrawIndexed(pass.get(), 6, 1, 0, 0, 0);
}

bool RotateRenderer::is_animating() const { return angle_.uses_variable("millisecond"); }

}  // namespace quarn::element
