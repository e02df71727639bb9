#include "core/svg/recolor.h"
#include "core/svg/xml/parse.h"
#include "tests/fuzz/entry/fuzz_entries.h"
#include "tests/fuzz/entry/input_parts.h"

namespace quarn::fuzz {
namespace {

Rgb color_of(std::string_view word, unsigned salt) {
  return Rgb{static_cast<std::uint8_t>(byte_of(word, salt)),
             static_cast<std::uint8_t>(byte_of(word, salt + 1)),
             static_cast<std::uint8_t>(byte_of(word, salt + 2))};
}

// One rule for each word: its ids are the word cut at commas; every other rule fills.
std::vector<RecolorRule> rules_of(const std::vector<std::string_view>& words) {
  std::vector<RecolorRule> rules;
  for (std::size_t i = 0; i < words.size(); ++i) {
    RecolorRule rule;
    std::string_view ids = words[i];
    while (!ids.empty()) {
      const std::size_t comma = ids.find(',');
      rule.ids.emplace_back(ids.substr(0, comma));
      if (comma == std::string_view::npos) break;
      ids.remove_prefix(comma + 1);
    }
    rule.fill = i % 2 == 1;
    rule.color = color_of(words[i], 10);
    rule.to = color_of(words[i], 20);
    rules.push_back(std::move(rule));
  }
  return rules;
}

}  // namespace

// The first line names the ids of the rules; the rest is the face text, recoloured.
// With no rule the text must come back unchanged; a recoloured drawing is XML when
// the drawing was.
void recolor(std::string_view input) {
  const InputParts parts = split_input(input);
  const std::vector<RecolorRule> rules = rules_of(parts.words);
  const auto recolored = svg::recolor(parts.text, rules);
  if (rules.empty()) check(recolored.ok() && *recolored == parts.text, "no rule changes nothing");
  if (recolored.ok() && xml::parse(parts.text).ok()) {
    check(xml::parse(*recolored).ok(), "a recoloured drawing is XML");
  }
}

}  // namespace quarn::fuzz
