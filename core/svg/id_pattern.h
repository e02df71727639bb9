#pragma once
// What a clock element's id looks for in the drawing.

#include <cstddef>
#include <string>
#include <string_view>

namespace quarn::svg {

// Whether `id` is `prefix`, an underscore and one or more ASCII digits: a frame of a
// frame set ("digit_0", "digit_07" and "digit_12" for the prefix "digit").
bool is_frame_id(std::string_view id, std::string_view prefix);

// The id of frame `index` of the frame set `prefix`: "digit_7" for the prefix "digit" and 7.
std::string frame_id(std::string_view prefix, std::size_t index);

// The text is borrowed: the pattern lives only as long as the text it looks at.
struct IdPattern {
  enum class Kind {
    Exact,   // an id equal to the text
    Prefix,  // a frame id of the text (see is_frame_id)
  };

  Kind kind = Kind::Exact;
  std::string_view text;

  static IdPattern exact(std::string_view text) { return {Kind::Exact, text}; }
  static IdPattern prefix(std::string_view text) { return {Kind::Prefix, text}; }

  bool matches(std::string_view id) const {
    return kind == Kind::Exact ? id == text : is_frame_id(id, text);
  }
};

}  // namespace quarn::svg
