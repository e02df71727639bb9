#pragma once
// What the workers send back: the preview preparation and the full-size background
// send a WorkerMessage, the new-style worker a NewStyleMessage.

#include "core/metadata/fade_duration.h"
#include "core/renderer/svg/element/element_renderer.h"
#include "core/renderer/svg/layers.h"
#include "core/svg/raster/pixmap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quarn {

// One picture per layer text, absent where the text is absent.
using LayerPixmaps = std::vector<std::optional<raster::Pixmap>>;

using ElementRenderers = std::vector<element::ElementRendererPtr>;

struct Preparation {
  LayerPixmaps layers;
  ElementRenderers element_renderers;  // one per drawn element, the badge last
  std::uint32_t clock_width = 0;
  std::uint32_t clock_height = 0;
};

struct WorkerMessage {
  struct Prepared {
    Preparation preparation;
  };
  struct FullSize {
    LayerPixmaps layers;
  };
  struct Failed {
    std::string message;
  };

  std::variant<Prepared, FullSize, Failed> variant;

  static WorkerMessage failed(std::string message) { return {Failed{std::move(message)}}; }
};

// A new look drawn whole at full size.
struct NewStyle {
  std::string style_text;
  LayerTexts layer_texts;
  LayerPixmaps layers;
  ElementRenderers element_renderers;
  std::optional<FadeDuration> fade;
  std::uint32_t clock_width = 0;
  std::uint32_t clock_height = 0;
  float scale = 0;
};

struct NewStyleMessage {
  struct Drawn {
    NewStyle style;
  };
  struct Failed {
    std::string message;
  };

  std::variant<Drawn, Failed> variant;

  static NewStyleMessage failed(std::string message) { return {Failed{std::move(message)}}; }
};

}  // namespace quarn
