#pragma once
// Pictures become textures: every picture the clock draws (layers, frames, turning
// groups, the badge, the loading logo) is uploaded here, from the main thread or
// from a worker, through the shared device and queue.

#include "base/result.h"
#include "core/renderer/gpu/handle.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::gpu {

// A picture to upload: premultiplied RGBA, 8 bits a channel, rows top to bottom,
// 4 x width bytes a row with no gap between rows.
struct PixmapView {
  std::span<const std::uint8_t> rgba;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The largest texture side the device accepts (the default limit, which is what
// the device is made with).
inline constexpr std::uint32_t max_texture_side = 8192;

struct UploadedTexture {
  BindGroup bind_group;  // "texture_bind_group" for group 0 of the static or dynamic pipeline
  Texture texture;       // labelled as asked
  TextureView view;      // the texture's default view
};

// Uploads the picture into a new RGBA8 (not sRGB) texture with the given label and
// makes its view, its linear sampler and its bind group (binding 0 the view,
// binding 1 the sampler); the sampler and the layout are held only by the bind
// group. Layouts with the same entries are one object to the implementation while
// one of them lives; the pipelines of a living Pipelines bundle keep one alive,
// so uploads share its descriptor pools. (Without any, every upload makes a
// layout of its own, whose pool is freed only after a later submission.)
// A picture with a side of 0 or above max_texture_side, or whose byte count
// is not 4 x width x height, gives an error text and makes nothing.
Result<UploadedTexture> upload_texture(const Device& device, const Queue& queue, const PixmapView& pixmap,
                                       std::string_view label);

// Uploads each picture as upload_texture does, picture i labelled labels[i], with
// the pixels going through shared staging buffers copied in one submission: far
// cheaper than a write each when there are many pictures. The first picture refused
// gives its error text and nothing is made; labels must be as many as pictures.
Result<std::vector<UploadedTexture>> upload_textures(const Device& device, const Queue& queue,
                                                     std::span<const PixmapView> pixmaps,
                                                     std::span<const std::string> labels);

}  // namespace quarn::gpu
