/*
 * Defines the built-in face settings: each entry pairs a kind and its default value with a key and
 * a display label, and the table is exposed as a span.
 */
#include "core/settings/builtin_settings.h"

#include <array>

namespace quarn {
namespace {

constexpr std::array<SettingDef, 5> definitions = {{
    {setting_kind::Color{Rgb{0, 0, 0}}, "backgroundcolor", "Background color"},
    {setting_kind::Boolean{true}, "seconds", "Seconds"},
    {setting_kind::TimeFormat{TimeFormat::Auto}, "timeformat", "Time format"},
    {setting_kind::Boolean{false}, "wave", "Wave every minute"},
    {setting_kind::Number{90, 50, 100}, "size", "Size, %"},
}};

}  // namespace

std::span<const SettingDef> builtin_settings() { return definitions; }

}  // namespace quarn
