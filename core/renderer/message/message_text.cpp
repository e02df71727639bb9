/*
 * Builds the message's SVG source. It writes an svg root sized to the window, then one text
 * element for the title and one for each line, each placed at the coordinates from MessageLayout
 * and with its text escaped.
 */
#include "core/renderer/message/message_text.h"

#include "base/float_text.h"

#include <fmt/format.h>

namespace quarn {
namespace {

void append_line(std::string& svg, float x, float y, float size, std::string_view fill, std::string_view text) {
  fmt::format_to(std::back_inserter(svg), R"(<text x="{}" y="{}" font-size="{}" fill="{}">{}</text>)",
                 float_text(x), float_text(y), float_text(size), fill, escape_markup(text));
}

}  // namespace

std::string escape_markup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  // Quotes are left as they are because the text goes into element content, not into an attribute.
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string message_svg(std::uint32_t width, std::uint32_t height, const MessageLayout& layout,
                        std::string_view title, const std::vector<std::string>& lines) {
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" text-anchor="middle">)",
      width, height);
  append_line(svg, layout.center_x, layout.title_baseline, layout.title_size, "#e0e0e0", title);
  // Lines beyond those the layout placed are dropped. draw_text makes the layout for exactly
  // texts.lines.size(), so there both bounds agree.
  for (std::size_t i = 0; i < lines.size() && i < layout.line_baselines.size(); ++i) {
    append_line(svg, layout.center_x, layout.line_baselines[i], layout.line_size, "#a0a0a0", lines[i]);
  }
  svg += "</svg>";
  return svg;
}

}  // namespace quarn
