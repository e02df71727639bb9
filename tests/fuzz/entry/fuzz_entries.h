#pragma once
// The fuzz targets: each takes one input of any bytes and runs a parser of outside
// input on it, with the checks that must hold for every input. A fault is a crash, a
// sanitizer report, or a failed check, which aborts with a line on standard error.
//
// The first line of an input may carry parameters (ids, patterns) for targets that
// need more than a text; see input_parts.h.

#include <span>
#include <string_view>

namespace quarn::fuzz {

void xml_parser(std::string_view input);
void engine(std::string_view input);
void face_formula(std::string_view input);
void face_metadata(std::string_view input);
void recolor(std::string_view input);
void layer_cut(std::string_view input);
void values_file(std::string_view input);

struct Target {
  std::string_view name;  // also the name of its folders under tests/fuzz
  void (*run)(std::string_view input);
};

std::span<const Target> targets();

// The target called `name`, or null.
const Target* find_target(std::string_view name);

// Aborts with `what` on standard error when `holds` is false.
void check(bool holds, std::string_view what);

}  // namespace quarn::fuzz
