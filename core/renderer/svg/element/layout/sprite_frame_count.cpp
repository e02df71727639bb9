/*
 * Counts a frame set's frames from the numbers of the matching ids in the parsed text. It also
 * maps a formula value to a frame index by cutting it to a whole number and clamping it.
 */
#include "core/renderer/svg/element/layout/sprite_frame_count.h"

#include "base/numeric.h"
#include "core/svg/id_pattern.h"
#include "core/svg/xml/parse.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace quarn::element {
namespace {

// The frame number of `id` when it is a frame id of the prefix and fits 32 bits.
std::optional<std::uint32_t> frame_number(std::string_view id, std::string_view prefix) {
  if (!svg::is_frame_id(id, prefix)) return std::nullopt;
  // Skips the prefix and its underscore, leaving only the digits.
  const std::string_view digits = id.substr(prefix.size() + 1);
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // A number over 4294967295 gives an out-of-range error and is skipped, and so is any id with
  // text left after the digits.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

Result<std::uint32_t> sprite_frame_count(std::string_view text, std::string_view prefix) {
  auto document = xml::parse(text);
  if (!document.ok()) return fail("Failed to parse SVG: {}", document.error().message);
  std::vector<std::uint32_t> numbers;
  for (xml::Node node : document->nodes()) {
    const std::optional<std::string_view> id = node.attribute_value("id");
    if (!id) continue;
    if (const auto number = frame_number(*id, prefix)) numbers.push_back(*number);
  }
  std::ranges::sort(numbers);
  // Sorting and then dropping repeats makes digit_3 and digit_03 one frame.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  if (numbers.empty()) return fail("no frames {}_0, {}_1 and on in the drawing", prefix, prefix);
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    // After sorting, entry k must equal k, so the numbers {0, 1, 3} fail at k = 2.
    if (numbers[k] != k) {
      return fail("frame {}_{} is missing: frames are numbered from 0 without gaps", prefix, k);
    }
  }
  return static_cast<std::uint32_t>(numbers.size());
}

std::uint32_t sprite_frame(float value, std::size_t frame_count) {
  const std::uint32_t frame = saturating_cast<std::uint32_t>(value);
  if (frame_count == 0) return 0;
  // With 5 frames, 7.8 becomes 7 and is clamped to 4; zero frames always give 0.
  return static_cast<std::uint32_t>(std::min<std::size_t>(frame, frame_count - 1));
}

}  // namespace quarn::element
