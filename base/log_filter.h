#pragma once
// The level filter of the logger, read from directives such as "info",
// "vantrel_core::view=debug" or "warn,vantrel_core::svg=trace": a bare level sets the
// default, "target=level" the level of every target that starts with that text (the
// longest such prefix wins), and a bare target enables everything for it.

#include "base/log.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::log {

// The least important level that passes; none when nothing does ("off").
using Threshold = std::optional<Level>;

class LevelFilter {
 public:
  // Only errors pass.
  LevelFilter() = default;
  // Directives that cannot be read are skipped.
  static LevelFilter parse(std::string_view directives);

  Threshold level_for(std::string_view target) const;

 private:
  struct Directive {
    std::string prefix;
    Threshold level;
  };
  Threshold default_level_ = Level::error;
  std::vector<Directive> directives_;
};

}  // namespace quarn::log
