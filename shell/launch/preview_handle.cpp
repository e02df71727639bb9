#include "shell/launch/preview_handle.h"

#include "base/white_space.h"

#include <algorithm>
#include <limits>

namespace quarn::shell {

std::optional<std::uint64_t> parse_preview_handle(std::string_view text) {
  std::string_view digits = trim_white_space(text);
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (most - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

WindowSize preview_size(WindowSize host) {
  return {std::max<std::uint32_t>(host.width, 1), std::max<std::uint32_t>(host.height, 1)};
}

std::optional<PreviewHost> find_preview_host(
    std::string_view text, const std::function<Result<WindowSize>(std::uint64_t)>& client_size) {
  const std::optional<std::uint64_t> window = parse_preview_handle(text);
  if (!window) return std::nullopt;
  const Result<WindowSize> size = client_size(*window);
  if (!size) return std::nullopt;
  return PreviewHost{*window, preview_size(*size)};
}

}  // namespace quarn::shell
