#pragma once
// The layer texts drawn into pictures.

#include "base/result.h"
#include "core/renderer/svg/layers.h"
#include "core/renderer/svg/worker_messages.h"

#include <cstdint>

namespace quarn {

// Every present text fitted into width by height pixels (rasterize_fit), every absent
// one absent; the first error text is the answer.
Result<LayerPixmaps> render_layers(const LayerTexts& texts, std::uint32_t width, std::uint32_t height);

}  // namespace quarn
