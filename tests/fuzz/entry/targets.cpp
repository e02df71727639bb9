/*
 * Holds the fixed table of fuzz targets, finds a target by name and provides the check that aborts
 * on failure.
 */
#include "tests/fuzz/entry/fuzz_entries.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace quarn::fuzz {
namespace {

constexpr std::array<Target, 7> all_targets{{
    {"xml_parser", xml_parser},
    {"engine", engine},
    {"face_formula", face_formula},
    {"face_metadata", face_metadata},
    {"recolor", recolor},
    {"layer_cut", layer_cut},
    {"values_file", values_file},
}};

}  // namespace

std::span<const Target> targets() { return all_targets; }

// A linear search; the pointer points into the static table, so it stays valid for the whole run.
const Target* find_target(std::string_view name) {
  for (const Target& target : all_targets) {
    if (target.name == name) return &target;
  }
  return nullptr;
}

void check(bool holds, std::string_view what) {
  if (holds) return;
  // A string_view need not end in a null, so its length is passed to %.*s.
  std::fprintf(stderr, "check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace quarn::fuzz
