#pragma once
// The part of the preview preparation that needs no GPU, begun on a thread of its
// own as soon as the face is set up, while the GPU is set up and the first loading
// frame drawn: the preview layers, then the frames of every glyph set the elements
// draw from, in the order of the elements. The preview worker takes each picture
// when it needs it and uploads a set while the next is still being rasterised.
//
// The pictures ahead are made exactly as the worker would make them; a failure is
// not reported here but handed over as it is, or (for the sizes or the drawing) left
// for the worker to find again.

#include "core/metadata/clock_element.h"
#include "core/renderer/svg/element/keyed_handover.h"
#include "core/renderer/svg/element/layout/glyph_frames.h"
#include "core/renderer/svg/layers.h"
#include "core/renderer/svg/worker_messages.h"
#include "core/svg/raster/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

struct PicturesAhead {
  // The preview layers, under preview_layers_key.
  element::KeyedHandover<Result<LayerPixmaps>> layers;
  // The frames of each glyph set, under its prefix.
  element::KeyedHandover<element::GlyphFrames> glyph_frames;
};

inline constexpr std::string_view preview_layers_key = "preview";

// What the pictures ahead are drawn from: the first look at a window size.
struct PreviewAheadJob {
  LayerTexts layer_texts;
  std::string style_text;
  std::vector<ClockElement> elements;
  raster::PixelSize window;
  float scale = 0;
};

struct PreviewAhead {
  raster::PixelSize window;  // the window size the pictures are drawn for
  std::shared_ptr<PicturesAhead> pictures;
};

// The glyph prefixes of the elements, each once, in the order of the elements.
std::vector<std::string> glyph_prefixes(const std::vector<ClockElement>& elements);

// Draws the pictures into `pictures` and closes both handovers, also when it stops
// early; never throws.
void draw_pictures_ahead(const PreviewAheadJob& job, PicturesAhead& pictures) noexcept;

// Starts draw_pictures_ahead on a detached thread.
PreviewAhead spawn_preview_ahead(PreviewAheadJob job);

}  // namespace quarn
