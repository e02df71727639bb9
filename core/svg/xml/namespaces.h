#pragma once
// Namespace names that the SVG operations look for.

#include <string_view>

namespace quarn::xml::namespaces {

inline constexpr std::string_view xml = "http://www.w3.org/XML/1998/namespace";
inline constexpr std::string_view xmlns = "http://www.w3.org/2000/xmlns/";
inline constexpr std::string_view svg = "http://www.w3.org/2000/svg";
inline constexpr std::string_view xlink = "http://www.w3.org/1999/xlink";

}  // namespace quarn::xml::namespaces
