#include "core/renderer/svg/layers.h"
#include "core/svg/xml/parse.h"
#include "tests/fuzz/entry/fuzz_entries.h"
#include "tests/fuzz/entry/input_parts.h"

#include <string>

namespace quarn::fuzz {

// The first line's words: "=id" removes the id, "^prefix" removes the frames of the
// prefix, "*prefix" ends a layer at the first frame of the prefix and any other word
// ends a layer at the element of that id. The rest is the face text, cut; every
// layer of an svg document must be XML again.
void layer_cut(std::string_view input) {
  const InputParts parts = split_input(input);
  std::vector<std::string> exact_ids;
  std::vector<std::string> prefixes;
  std::vector<svg::IdPattern> split_patterns;
  for (const std::string_view word : parts.words) {
    if (word.starts_with('=')) {
      exact_ids.emplace_back(word.substr(1));
    } else if (word.starts_with('^')) {
      prefixes.emplace_back(word.substr(1));
    } else if (word.starts_with('*')) {
      split_patterns.push_back(svg::IdPattern::prefix(word.substr(1)));
    } else {
      split_patterns.push_back(svg::IdPattern::exact(word));
    }
  }
  const auto layers = cut_layers(parts.text, exact_ids, prefixes, split_patterns);
  if (!layers.ok()) return;
  check(layers->size() == split_patterns.size() + 1, "n patterns cut n + 1 layers");
  check((*layers)[0].has_value(), "the bottom layer is always there");
  // A document whose root is itself a shape (no drawing) loses all of it.
  const auto document = xml::parse(parts.text);
  if (!document.ok() || !document->document_element().is_element_named("svg")) return;
  for (const auto& layer : *layers) {
    if (layer) check(xml::parse(*layer).ok(), "every layer of a drawing is XML");
  }
}

}  // namespace quarn::fuzz
