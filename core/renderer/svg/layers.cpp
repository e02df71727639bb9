/*
 * Builds the inputs of the layer cut from the clock elements and runs the cut. When the text
 * cannot be parsed, it falls back to a single background layer. Every element's id, rotation
 * pivot, glyph marker and frame prefix, and every hidden id, are removed from all layers, and only
 * visible elements split the layers. fitted_clock_size measures the bottom layer.
 */
#include "core/renderer/svg/layers.h"

#include <algorithm>

#include "base/log.h"
#include "core/metadata/element_anchor.h"
#include "core/renderer/svg/log_target.h"
#include "core/svg/raster/fit.h"
#include "core/svg/raster/svg_handle.h"

namespace quarn {
namespace {

// What the cut removes and where it splits, from the elements and the hidden ids. The
// patterns borrow the texts of the elements.
struct CutInputs {
  std::vector<std::string> exact_ids;
  std::vector<std::string> prefixes;
  std::vector<svg::IdPattern> split_patterns;
};

bool is_hidden(const ClockElement& element, std::span<const std::string> hidden_ids) {
  return std::find(hidden_ids.begin(), hidden_ids.end(), element.id) != hidden_ids.end();
}

CutInputs cut_inputs(std::span<const ClockElement> elements, std::span<const std::string> hidden_ids) {
  CutInputs inputs;
  for (const ClockElement& element : elements) {
    inputs.exact_ids.push_back(element.id);
    if (const ElementTransform::Rotate* rotate = element.transform.rotate(); rotate && rotate->pivot) {
      inputs.exact_ids.push_back(*rotate->pivot);
    }
    if (const ElementTransform::Sprite* sprite = element.transform.sprite()) {
      if (sprite->glyphs) inputs.exact_ids.push_back(sprite->glyphs->marker);
      inputs.prefixes.push_back(sprite->frames);
    }
    // Hidden elements are still removed from the layers but add no split, so n visible elements
    // give n + 1 layers.
    if (!is_hidden(element, hidden_ids)) inputs.split_patterns.push_back(element_anchor(element));
  }
  // Hidden ids are removed as well, including any that name no element.
  inputs.exact_ids.insert(inputs.exact_ids.end(), hidden_ids.begin(), hidden_ids.end());
  return inputs;
}

}  // namespace

LayerTexts split_layers(std::string_view text, std::span<const ClockElement> elements,
                        std::span<const std::string> hidden_ids) {
  const CutInputs inputs = cut_inputs(elements, hidden_ids);
  Result<LayerTexts> layers = cut_layers(text, inputs.exact_ids, inputs.prefixes, inputs.split_patterns);
  if (layers.ok()) return std::move(layers).value();
  log::warn(svg_layers_log_target, "Clock elements stay in the background: {}", layers.error().message);
  // The fallback keeps the usual layer count, patterns plus one, with the uncut text at the
  // bottom. For example, 3 visible elements give 4 layers, of which 3 are absent.
  LayerTexts background(inputs.split_patterns.size() + 1);
  background[0] = std::string(text);
  return background;
}

Result<raster::PixelSize> fitted_clock_size(const LayerTexts& layers, std::uint32_t width, std::uint32_t height) {
  if (layers.empty() || !layers[0]) return fail("Failed to parse SVG: there is no bottom layer");
  // Sized as rasterize_fit sizes the layer's picture.
  Result<raster::SvgHandle> bottom = raster::SvgHandle::load(*layers[0]);
  if (!bottom.ok()) return fail("Failed to parse SVG: {}", bottom.error().message);
  return raster::fitted_size(bottom->size(), width, height);
}

}  // namespace quarn
