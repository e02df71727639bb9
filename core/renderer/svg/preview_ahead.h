#pragma once
// The part of the preview preparation that needs no GPU, begun on a thread of its
// own as soon as the face is set up, while the GPU is set up and the first loading
// frame drawn: the style text parsed for the worker, the preview layers, and the
// frames of every glyph set the elements
// draw from, in the order of the elements, drawn on several threads at once (see
// glyph_frame_work.h). The preview worker takes each picture when it needs it and
// uploads the frames while the later ones are still being rasterised.
//
// The pictures ahead are made exactly as the worker would make them; a failure is
// not reported here but handed over as it is, or (for the sizes or the drawing) left
// for the worker to find again.

#include "core/metadata/clock_element.h"
#include "core/renderer/svg/element/glyph_frame_work.h"
#include "core/renderer/svg/element/keyed_handover.h"
#include "core/renderer/svg/layers.h"
#include "core/renderer/svg/worker_messages.h"
#include "core/svg/raster/drawing.h"
#include "core/svg/raster/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quarn {

struct PicturesAhead {
  // The style text parsed for the preview worker, under drawing_key.
  element::KeyedHandover<Result<raster::Drawing>> drawing;
  // The preview layers, under preview_layers_key.
  element::KeyedHandover<Result<LayerPixmaps>> layers;
  // The frames of the glyph sets, each under its id.
  element::FrameHandover glyph_frames;
};

inline constexpr std::string_view preview_layers_key = "preview";
inline constexpr std::string_view drawing_key = "style";

// What the pictures ahead are drawn from: the first look at a window size.
struct PreviewAheadJob {
  LayerTexts layer_texts;
  std::string style_text;
  std::vector<ClockElement> elements;
  raster::PixelSize window;
  float scale = 0;
  // How many threads draw the glyph frames, this one among them; 0 for one fewer
  // than the cores the process may run on (at least one).
  unsigned threads = 0;
};

struct PreviewAhead {
  raster::PixelSize window;  // the window size the pictures are drawn for
  // The takers' share of the pictures: when the last copy is gone, the glyph frames'
  // handover is abandoned, so that the threads drawing them end, and the memory the
  // takers freed is given back to the system.
  std::shared_ptr<PicturesAhead> pictures;
};

// The glyph prefixes of the elements, each once, in the order of the elements.
std::vector<std::string> glyph_prefixes(const std::vector<ClockElement>& elements);

// Draws the pictures into `pictures` on the calling thread and on the threads it
// starts for the frames (fewer when the system refuses one), and closes the
// handovers when all of them are done, also when it stops early; never throws.
void draw_pictures_ahead(const PreviewAheadJob& job, PicturesAhead& pictures) noexcept;

// Starts draw_pictures_ahead on a detached thread. Once it is done, the memory its
// threads freed is given back to the system.
PreviewAhead spawn_preview_ahead(PreviewAheadJob job);

}  // namespace quarn
