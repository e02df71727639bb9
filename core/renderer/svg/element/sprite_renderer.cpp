/*
 * Shows one frame of a frame set at a time. prepare rasterises every frame named by the sprite's
 * frame prefix, each alone in the whole box, and uploads one texture per frame. update picks the
 * frame from the value formula, and picture and draw use that frame. With no textures, or with a
 * frame index outside them, nothing is shown.
 */
#include "core/renderer/svg/element/sprite_renderer.h"

#include "base/log.h"
#include "core/renderer/svg/element/layout/sprite_frame_count.h"
#include "core/renderer/svg/element/log_target.h"
#include "core/svg/raster/rasterize.h"
#include "core/svg/id_pattern.h"

#include <fmt/format.h>

namespace quarn::element {

SpriteRenderer::SpriteRenderer(ClockElement element)
    : element_(std::move(element)), value_(element_.transform.sprite()->value_expr) {}

Status SpriteRenderer::prepare(const PrepareContext& context) {
  log::debug(element::sprite_log_target, "Preparing sprite textures for element '{}'...", element_.id);
  const std::string& prefix = element_.transform.sprite()->frames;
  auto count = sprite_frame_count(context.style_text, prefix);
  if (!count.ok()) return forward_error(std::move(count));
  // Clearing first lets a later prepare replace the frames. A failure below returns at once and
  // leaves only the frames uploaded before it.
  textures_.clear();
  for (std::uint32_t i = 0; i < *count; ++i) {
    log::debug(element::sprite_log_target, "  Rendering sprite texture for digit {}", i);
    auto pixmap = raster::rasterize_element_in_place(context.drawing, svg::frame_id(prefix, i),
                                                     context.box_width, context.box_height);
    if (!pixmap.ok()) return fail("Failed to create sprite texture for digit {}: {}", i, pixmap.error().message);
    auto texture =
        gpu::upload_texture(context.device, context.queue, {pixmap->rgba(), pixmap->width(), pixmap->height()},
                            fmt::format("{} Sprite {} Texture", element_.id, i));
    if (!texture.ok()) return fail("Failed to create sprite texture for digit {}: {}", i, texture.error().message);
    textures_.push_back(std::move(*texture));
  }
  window_width_ = context.window_width;
  window_height_ = context.window_height;
  log::debug(element::sprite_log_target, "  All sprite textures created successfully");
  return {};
}

void SpriteRenderer::update(const gpu::Queue&, const ClockTime& time) {
  frame_ = sprite_frame(value_.number(time), textures_.size());
}

ElementPicture SpriteRenderer::picture() const {
  // The frame index is part of the picture, so a new frame differs from the last frame's picture
  // and its area is drawn again.
  if (frame_ >= textures_.size()) return {};
  // The frame's texture covers the clock's box: the picture may lie anywhere in it.
  return {WindowRect{0, 0, window_width_, window_height_}, {frame_, 0, 0, 0}};
}

void SpriteRenderer::draw(const gpu::RenderPass& pass, const ClockTime&) {
  if (frame_ >= textures_.size()) return;
  // Only bind group 0 is set, because the sprite uses no transform.
  wgpuRenderPassEncoderSetBindGroup(pass.get(), 0, textures_[frame_].bind_group.get(), 0, nullptr);
  wgpuRenderPassEncoderDrawIndexed(pass.get(), 6, 1, 0, 0, 0);
}

}  // namespace quarn::element
