#pragma once
// The level filter of the logger, read from directives such as "info",
// "vantrel_core::view=debug" or "warn,vantrel_core::svg=trace": a bare level sets the
// default, "target=level" the level of every target that starts with that text (the
// longest such prefix wins), and a bare target enables everything for it.

#include <spdlog/common.h>

#include <string>
#include <string_view>
#include <vector>

namespace quarn::log {

class LevelFilter {
 public:
  // Only errors pass.
  LevelFilter() = default;
  // Directives that cannot be read are skipped.
  static LevelFilter parse(std::string_view directives);

  spdlog::level::level_enum level_for(std::string_view target) const;

 private:
  struct Directive {
    std::string prefix;
    spdlog::level::level_enum level;
  };
  spdlog::level::level_enum default_level_ = spdlog::level::err;
  std::vector<Directive> directives_;
};

}  // namespace quarn::log
