/*
 * Separates the parameter line from the text, and hashes a word into a small number.
 */
#include "tests/fuzz/entry/input_parts.h"

namespace quarn::fuzz {

InputParts split_input(std::string_view input) {
  const std::size_t end = input.find('\n');
  if (end == std::string_view::npos) return {{}, input};
  std::string_view line = input.substr(0, end);
  InputParts parts{{}, input.substr(end + 1)};
  // Only spaces separate words, and runs of spaces make empty words, which are dropped: "a  b \nx"
  // gives the words a and b and the text x.
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    if (!word.empty()) parts.words.push_back(word);
    if (space == std::string_view::npos) break;
    line.remove_prefix(space + 1);
  }
  return parts;
}

unsigned byte_of(std::string_view word, unsigned salt) {
  unsigned hash = 2166136261u ^ salt;
  for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // Keeping only the low 8 bits gives 0 to 255; the salt changes the start value, so one word can
  // yield several different numbers.
  return hash & 0xFF;
}

}  // namespace quarn::fuzz
