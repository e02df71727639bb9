/*
 * Parses comma-separated directives into a default threshold and a list of prefix thresholds. It
 * resolves a target by the longest prefix that matches.
 */
#include "base/log_filter.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace quarn::log {
namespace {

std::string_view trim_ascii(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::optional<Threshold> parse_level(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // "off" returns an engaged optional holding an empty Threshold, unlike nullopt, which marks an
  // unreadable level.
  if (lower == "off") return Threshold();
  if (lower == "error") return Level::error;
  if (lower == "warn") return Level::warn;
  if (lower == "info") return Level::info;
  if (lower == "debug") return Level::debug;
  if (lower == "trace") return Level::trace;
  return std::nullopt;
}

}  // namespace

LevelFilter LevelFilter::parse(std::string_view directives) {
  LevelFilter filter;
  while (!directives.empty()) {
    const std::size_t comma = directives.find(',');
    const std::string_view item = trim_ascii(directives.substr(0, comma));
    directives = comma == std::string_view::npos ? std::string_view{} : directives.substr(comma + 1);
    // Empty items, as in "info,,debug" or a trailing comma, are skipped.
    if (item.empty()) continue;
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) {
      if (auto level = parse_level(item)) {
        filter.default_level_ = *level;
      } else {
        // A bare word that is not a level names a target, and everything is enabled for it.
        filter.directives_.push_back({std::string(item), Level::trace});
      }
      continue;
    }
    // An unreadable level after "=" drops the whole directive. An empty text before "=" gives the
    // prefix "", which every target starts with.
    if (auto level = parse_level(trim_ascii(item.substr(equals + 1)))) {
      filter.directives_.push_back({std::string(trim_ascii(item.substr(0, equals))), *level});
    }
  }
  return filter;
}

Threshold LevelFilter::level_for(std::string_view target) const {
  const Directive* best = nullptr;
  for (const Directive& d : directives_) {
    // With "vantrel_core=warn,vantrel_core::svg=trace", the target "vantrel_core::svg::path"
    // matches both and gets trace from the longer prefix. Because ">=" is used, a later directive
    // of equal length replaces an earlier one, so "a=warn,a=debug" gives debug.
    if (target.starts_with(d.prefix) && (!best || d.prefix.size() >= best->prefix.size())) best = &d;
  }
  // A target that no directive matches takes the default threshold.
  return best ? best->level : default_level_;
}

}  // namespace quarn::log
