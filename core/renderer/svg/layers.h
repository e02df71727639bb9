#pragma once
// The layer cut: the face text taken apart into the static pictures drawn between the
// clock's moving elements, back to front.
//
// For n drawn elements there are n + 1 layer texts: layer i lies under element i and
// layer n above the last. Each is the whole face document with every drawable shape
// removed that does not lie between the element before it and the element itself, and
// with every clock element, marker and hidden part removed. Layer 0 is always there;
// a later layer without shapes of its own is absent and draws nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/metadata/clock_element.h"
#include "core/svg/id_pattern.h"
#include "core/svg/raster/geometry.h"

namespace quarn {

using LayerTexts = std::vector<std::optional<std::string>>;

// The layers for the elements drawn, which are `elements` in their order without those
// whose id is one of `hidden_ids` (byte for byte). Never fails: when the text is no XML,
// logs "Clock elements stay in the background: {}" at Warn and gives the whole text as
// layer 0 with every other layer absent.
LayerTexts split_layers(std::string_view text, std::span<const ClockElement> elements,
                        std::span<const std::string> hidden_ids);

// The cut itself: everything `matches_element_id` accepts with `exact_ids` and
// `prefixes` goes from every layer, and the first element each split pattern finds
// (outside <metadata>) ends one layer and starts the next. Gives n + 1 layers for n
// patterns, or "Failed to parse SVG: {}" with the XML parser's message.
Result<LayerTexts> cut_layers(std::string_view text, std::span<const std::string> exact_ids,
                              std::span<const std::string> prefixes, std::span<const svg::IdPattern> split_patterns);

// The size in whole pixels the clock takes in a box of width by height pixels: the
// bottom layer's drawing fitted into the box, as rasterize_fit sizes it. Fails with
// "Failed to parse SVG: {}" when the bottom layer cannot be parsed.
Result<raster::PixelSize> fitted_clock_size(const LayerTexts& layers, std::uint32_t width, std::uint32_t height);

}  // namespace quarn
