#pragma once
// The WGSL texts of the five shaders, built into the program from assets/shaders.

#include <string_view>

namespace quarn::embedded {

std::string_view static_shader();
std::string_view dynamic_shader();
std::string_view fade_shader();
std::string_view crossfade_shader();
std::string_view cover_shader();

}  // namespace quarn::embedded
