/*
 * Prepares the badge by decoding the picture, scaling it to the rectangle that badge_rect picks
 * for the window, and uploading it together with a quad; draw binds those two objects and draws
 * the quad. The members are assigned only after every fallible step has succeeded, so a failed
 * prepare keeps the earlier badge.
 */
#include "core/renderer/svg/element/badge_renderer.h"

#include "core/renderer/gpu/buffers.h"
#include "core/renderer/svg/element/layout/badge_layout.h"
#include "core/renderer/svg/element/badge_picture.h"

#include <span>

namespace quarn::element {

Status BadgeRenderer::prepare(const PrepareContext& context) {
  auto picture = BadgePicture::decode();
  if (!picture.ok()) return fail("Badge does not load: {}", picture.error().message);
  const WindowRect rect = badge_rect(context.window_width, context.window_height, context.box_height, picture->size());
  std::optional<raster::Pixmap> pixmap = picture->scaled(rect.width, rect.height);
  // scaled gives nothing when the pixmap cannot be made, for example for a rectangle of zero width
  // or height.
  if (!pixmap) return fail("Badge has no size");
  auto texture = gpu::upload_texture(context.device, context.queue, {pixmap->rgba(), pixmap->width(), pixmap->height()},
                                     "Badge Texture");
  if (!texture.ok()) return forward_error(std::move(texture));
  const gpu::Quad quad = window_rect_quad(rect, context.window_width, context.window_height);
  texture_ = std::move(*texture);
  vertices_ = gpu::create_buffer_with_data(context.device, "Badge Vertices", WGPUBufferUsage::Vertex,
                                           std::as_bytes(std::span(quad)));
  rect_ = rect;
  return {};
}

ElementPicture BadgeRenderer::picture() const {
  // Without GPU objects there is nothing on the frame. Otherwise the badge's rectangle comes with
  // an empty content key, because what it shows never changes from frame to frame.
  if (!texture_ || !vertices_) return {};
  return {rect_, {}};
}

void BadgeRenderer::draw(const gpu::RenderPass& pass, const ClockTime&) {
  if (!texture_ || !vertices_) return;
  wgpuRenderPassEncoderSetVertexBuffer(pass.get(), 0, vertices_.get(), 0, WGPU_WHOLE_SIZE);
  wgpuRenderPassEncoderSetBindGroup(pass.get(), 0, texture_->bind_group.get(), 0, nullptr);
  // Six indices make the two triangles of the quad, taken from the index buffer the caller has
  // bound.
  wgpuRenderPassEncoderDrawIndexed(pass.get(), 6, 1, 0, 0, 0);
}

}  // namespace quarn::element
