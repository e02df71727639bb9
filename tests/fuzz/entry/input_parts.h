#pragma once
// An input taken apart: a first line of space-separated words, which parameterise
// the target, and the text after it.

#include <string_view>
#include <vector>

namespace quarn::fuzz {

struct InputParts {
  std::vector<std::string_view> words;  // of the first line, without empty ones
  std::string_view text;                // after the first line feed; all of it without one
};

InputParts split_input(std::string_view input);

// A number from 0 to 255 made from the bytes of `word`, for choices and colours.
unsigned byte_of(std::string_view word, unsigned salt);

}  // namespace quarn::fuzz
