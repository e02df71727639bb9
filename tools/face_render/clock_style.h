#pragma once
// What the clock shows of a face at one time: the text its parts are drawn from, the
// static layers and the elements drawn between them, the size and the background;
// worked out in the order the renderer follows when the face's style changes.

#include "base/result.h"
#include "core/metadata/clock_element.h"
#include "core/metadata/formula/clock_time.h"
#include "core/renderer/svg/layers.h"
#include "core/settings/rgb.h"
#include "core/settings/settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarn::face_render {

struct ClockStyle {
  std::string style_text;              // the face cropped to its bounds and recoloured
  LayerTexts layer_texts;              // one more than `elements`
  std::vector<ClockElement> elements;  // the elements drawn, in drawing order
  float scale = 0.9f;                  // the part of the window the clock may take
  Rgb background;                      // the colour the window is cleared to
};

// The face's metadata against `settings`, its style rules evaluated at `time`: the
// hidden parts left out of the layers and the elements, the tints and fills applied.
// Fails with the error text of the metadata parse, the crop or the recolouring.
Result<ClockStyle> clock_style(std::string_view face_text, const Settings& settings, ClockTime time);

}  // namespace quarn::face_render
