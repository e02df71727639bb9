/*
 * Builds the built-in face's style, edits its list of elements and composes it in picture_window
 * for pixel tests. take_out is shared by without and drawn_last. It removes each named element
 * together with the layer_texts entry just above it, so both vectors stay aligned. compose goes
 * through face_render::draw_clock and ClockPixels::read and reports failures with ADD_FAILURE, so
 * the calling test can stop on nullopt.
 */
#include "tests/tools/face_render/tessary_picture.h"

#include "assets/builtin_face.h"
#include "tools/face_render/clock_picture.h"
#include "tools/face_tool/face_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace quarn::testing::tessary {
namespace {

using face_render::ClockStyle;

// Takes the elements out of the style, their layers above with them, and gives them.
std::vector<ClockElement> take_out(ClockStyle& style, const std::vector<std::string>& ids) {
  // Ids are handled one at a time, so each index is looked up again after earlier removals have
  // shifted the vectors.
  std::vector<ClockElement> taken;
  for (const std::string& id : ids) {
    const std::optional<std::size_t> i = element_index(style, id);
    // An unknown id fails the test, but the remaining ids are still taken out.
    if (!i) {
      ADD_FAILURE() << "no element " << id;
      continue;
    }
    // Entry i + 1 of layer_texts lies right above element i, and it is erased with the element, so
    // a text there would be lost.
    EXPECT_FALSE(style.layer_texts[*i + 1].has_value()) << "something still lies right above " << id;
    taken.push_back(style.elements[*i]);
    style.elements.erase(style.elements.begin() + static_cast<std::ptrdiff_t>(*i));
    style.layer_texts.erase(style.layer_texts.begin() + static_cast<std::ptrdiff_t>(*i) + 1);
  }
  return taken;
}

}  // namespace

Result<ClockStyle> tessary_style(ClockTime time, const std::vector<std::string>& overrides) {
  return face_render::clock_style(builtin_face_text(), face_tool::tool_settings(overrides), time);
}

std::optional<std::size_t> element_index(const ClockStyle& style, std::string_view id) {
  for (std::size_t i = 0; i < style.elements.size(); ++i) {
    if (style.elements[i].id == id) return i;
  }
  return std::nullopt;
}

ClockStyle without(const ClockStyle& style, const std::vector<std::string>& ids) {
  ClockStyle result = style;
  take_out(result, ids);
  return result;
}

ClockStyle drawn_last(const ClockStyle& style, const std::vector<std::string>& ids) {
  ClockStyle result = style;
  for (ClockElement& element : take_out(result, ids)) {
    result.elements.push_back(std::move(element));
    // Inserting the empty text before the last entry keeps that entry at the end, above the
    // element just moved.
    result.layer_texts.insert(result.layer_texts.end() - 1, std::nullopt);
  }
  return result;
}

std::optional<ClockPixels> compose(const ClockStyle& style, ClockTime time) {
  auto picture = face_render::draw_clock(style, time, picture_window);
  if (!picture.ok()) {
    ADD_FAILURE() << picture.error().message;
    return std::nullopt;
  }
  auto pixels = ClockPixels::read(*picture);
  if (!pixels.ok()) {
    ADD_FAILURE() << pixels.error().message;
    return std::nullopt;
  }
  return std::move(*pixels);
}

int differing(const ClockPixels& a, const ClockPixels& b, const PixelArea& area, int tolerance) {
  // The area is clipped to both pictures, and left and top to zero. An area with right 700 against
  // 640-wide pictures stops at 640, and an area left empty counts 0.
  const int right = std::min({area.right, static_cast<int>(a.width()), static_cast<int>(b.width())});
  const int bottom = std::min({area.bottom, static_cast<int>(a.height()), static_cast<int>(b.height())});
  int count = 0;
  for (int y = std::max(area.top, 0); y < bottom; ++y) {
    for (int x = std::max(area.left, 0); x < right; ++x) {
      const Rgb p = a.at(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
      const Rgb q = b.at(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
      // A pixel counts once however many of its channels differ.
      count += std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance;
    }
  }
  return count;
}

}  // namespace quarn::testing::tessary
