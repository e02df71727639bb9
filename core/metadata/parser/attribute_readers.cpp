/*
 * Reads the fade, id, centre and glyphs attributes of metadata tags into typed values, and gives
 * each fault back as a message. A missing optional attribute gives an empty optional rather than
 * an error. parse_one_id builds on parse_id_list, and parse_center reads both coordinates before
 * it checks that they come as a pair.
 */
#include "core/metadata/parser/attribute_readers.h"

#include "base/white_space.h"
#include "core/metadata/parser/split_pieces.h"
#include "core/svg/plain_number.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace quarn::parser_detail {
namespace {

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::uint64_t> read_unsigned(std::string_view text) {
  text = trim_white_space(text);
  // Only one "+" is dropped, after trimming, so "+ 5" and "++5" both fail the digit check below.
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // After this scan, from_chars can only fail on overflow, so twenty nines, which exceed 64 bits,
  // give nothing.
  for (char c : text) {
    if (!is_ascii_digit(c)) return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

FadeDuration to_fade(std::uint64_t milliseconds) {
  constexpr auto largest = static_cast<std::uint64_t>(FadeDuration::max().count());
  // Counts above the duration's largest value saturate here instead of wrapping when they are cast
  // to rep.
  if (milliseconds > largest) return FadeDuration::max();
  return FadeDuration(static_cast<FadeDuration::rep>(milliseconds));
}

Result<std::optional<float>> read_coordinate(const xml::Node& element, std::string_view name) {
  const std::optional<std::string_view> written = element.attribute_value(name);
  // An absent coordinate is not an error, and parse_center decides whether that absence is
  // allowed.
  if (!written) return std::optional<float>();
  const std::optional<float> number = svg::read_plain_float(*written);
  if (!number) return fail("{} must be a number, got '{}'", name, *written);
  return number;
}

}  // namespace

Result<std::optional<FadeDuration>> parse_fade(const xml::Node& element) {
  const std::optional<std::string_view> written = element.attribute_value("fade");
  if (!written) return std::optional<FadeDuration>();
  const std::optional<std::uint64_t> milliseconds = read_unsigned(*written);
  if (!milliseconds) return fail("fade must be a whole number of milliseconds, got '{}'", *written);
  return std::optional<FadeDuration>(to_fade(*milliseconds));
}

Result<std::vector<std::string>> parse_id_list(const xml::Node& element) {
  // A missing id reads as empty text, so it fails with the same message as an id made only of
  // white space.
  const std::string_view written = element.attribute_value("id").value_or("");
  const std::vector<std::string_view> ids = split_pieces(written, is_white_space);
  if (ids.empty()) return fail("it needs id");
  return std::vector<std::string>(ids.begin(), ids.end());
}

Result<std::string> parse_one_id(const xml::Node& element, std::string_view several_message) {
  Result<std::vector<std::string>> ids = parse_id_list(element);
  if (!ids.ok()) return forward_error(std::move(ids));
  if (ids->size() > 1) return fail(std::string(several_message));
  // parse_id_list never succeeds with an empty list, so front() always has an element here.
  return std::move(ids->front());
}

Result<std::optional<DrawingPoint>> parse_center(const xml::Node& element) {
  Result<std::optional<float>> x = read_coordinate(element, "center-x");
  if (!x.ok()) return forward_error(std::move(x));
  Result<std::optional<float>> y = read_coordinate(element, "center-y");
  if (!y.ok()) return forward_error(std::move(y));
  // One coordinate without the other fails, even when the one that is given is a valid number.
  if (x->has_value() != y->has_value()) return fail("center-x and center-y must be given together");
  if (!x->has_value()) return std::optional<DrawingPoint>();
  return std::optional<DrawingPoint>(DrawingPoint{**x, **y});
}

Result<std::string> require_glyphs(const xml::Node& element) {
  const std::optional<std::string_view> glyphs = element.attribute_value("glyphs");
  if (!glyphs) return fail("glyphs, the prefix of the frames, is missing");
  return std::string(*glyphs);
}

}  // namespace quarn::parser_detail
