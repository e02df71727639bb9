/*
 * Holds, as constexpr arrays, what the tests expect the built-in face to contain, and hands out
 * each array as a span over it. The arrays have static storage, so the spans and the pointers the
 * find functions return stay valid for the whole program. Lookups go through find_by, a linear
 * search on one member. frame() passes a sprite's glyph name to find_frame_set to learn the set's
 * symbol count.
 */
#include "tests/assets/model/tessary_tables.h"

#include <algorithm>
#include <array>

namespace quarn::testing::tessary {
namespace {

// In the order the drawing holds them: per plate the markers of its halves, then
// those of its flaps, each flap's at the point of its slot's.
constexpr std::array marker_table{
    Marker{"hour_single_at", 205.54, 168},       Marker{"hour_tens_at", 126.27, 168},
    Marker{"hour_ones_at", 284.81, 168},         Marker{"ampm_at", 68.78, 168},
    Marker{"hour_at", 205.54, 168},              Marker{"hour_single_flap_at", 205.54, 168},
    Marker{"hour_tens_flap_at", 126.27, 168},    Marker{"hour_ones_flap_at", 284.81, 168},
    Marker{"ampm_flap_at", 68.78, 168},          Marker{"minute_tens_at", 515.35, 168},
    Marker{"minute_ones_at", 673.89, 168},       Marker{"minute_at", 594.62, 168},
    Marker{"minute_tens_flap_at", 515.35, 168},  Marker{"minute_ones_flap_at", 673.89, 168},
    Marker{"second_tens_at", 854.28, 244.68},    Marker{"second_ones_at", 927.21, 244.68},
    Marker{"second_at", 890.74, 244.68},         Marker{"second_tens_flap_at", 854.28, 244.68},
    Marker{"second_ones_flap_at", 927.21, 244.68},
};

// Each base's translation equals the point of its plate's own marker (hour_at, minute_at,
// second_at), and the seconds base's scale matches the 0.46 of the small sets.
constexpr std::array base_table{
    Base{"hour_base", "translate(205.54 168)"},
    Base{"minute_base", "translate(594.62 168)"},
    Base{"second_base", "translate(890.74 244.68) scale(0.46)"},
};

// The fields are prefix, symbol count n, row and scale. At 11 n frames per set, plate has 11,
// digit 121 (symbols 0-9 and blank 10) and ampm 33 (AM, PM, blank). The rows lie 384 apart.
constexpr std::array frame_set_table{
    FrameSet{"plate", 1, 1200, 1},      FrameSet{"small_plate", 1, 1584, 0.46},
    FrameSet{"digit", 11, 1968, 1},     FrameSet{"small_digit", 11, 2352, 0.46},
    FrameSet{"ampm", 3, 2736, 1},
};

// These defaults match those of FaceOptions: seconds on, wave off, 24-hour time.
constexpr std::array option_table{
    Option{"backgroundcolor", "#000000"}, Option{"seconds", "true"}, Option{"timeformat", "24"},
    Option{"wave", "false"},              Option{"size", "90"},
};

constexpr std::optional<unsigned> still;
// Only flap sprites fade; upper and lower halves stay still.
constexpr std::optional<unsigned> fades{44};
using enum Role;
using enum Plate;
using enum Slot;

// There are 27 sprites: 13 on the hour plate and 7 each on the minute and seconds plates, the same
// count as drawing_order_table. Only the seconds plate uses the small sets. Each plate's own flap
// has slot Card and a one-symbol plate set, and every flap sits on a _flap_at marker.
constexpr std::array sprite_table{
    Sprite{"hour_single_upper", "digit", "hour_single_at", still, Upper, Hour, Single},
    Sprite{"hour_tens_upper", "digit", "hour_tens_at", still, Upper, Hour, Tens},
    Sprite{"hour_ones_upper", "digit", "hour_ones_at", still, Upper, Hour, Ones},
    Sprite{"ampm_upper", "ampm", "ampm_at", still, Upper, Hour, AmPm},
    Sprite{"hour_single_lower", "digit", "hour_single_at", still, Lower, Hour, Single},
    Sprite{"hour_tens_lower", "digit", "hour_tens_at", still, Lower, Hour, Tens},
    Sprite{"hour_ones_lower", "digit", "hour_ones_at", still, Lower, Hour, Ones},
    Sprite{"ampm_lower", "ampm", "ampm_at", still, Lower, Hour, AmPm},
    Sprite{"hour_flap", "plate", "hour_at", fades, Flap, Hour, Card},
    Sprite{"hour_single_flap", "digit", "hour_single_flap_at", fades, Flap, Hour, Single},
    Sprite{"hour_tens_flap", "digit", "hour_tens_flap_at", fades, Flap, Hour, Tens},
    Sprite{"hour_ones_flap", "digit", "hour_ones_flap_at", fades, Flap, Hour, Ones},
    Sprite{"ampm_flap", "ampm", "ampm_flap_at", fades, Flap, Hour, AmPm},
    Sprite{"minute_tens_upper", "digit", "minute_tens_at", still, Upper, Minute, Tens},
    Sprite{"minute_ones_upper", "digit", "minute_ones_at", still, Upper, Minute, Ones},
    Sprite{"minute_tens_lower", "digit", "minute_tens_at", still, Lower, Minute, Tens},
    Sprite{"minute_ones_lower", "digit", "minute_ones_at", still, Lower, Minute, Ones},
    Sprite{"minute_flap", "plate", "minute_at", fades, Flap, Minute, Card},
    Sprite{"minute_tens_flap", "digit", "minute_tens_flap_at", fades, Flap, Minute, Tens},
    Sprite{"minute_ones_flap", "digit", "minute_ones_flap_at", fades, Flap, Minute, Ones},
    Sprite{"second_tens_upper", "small_digit", "second_tens_at", still, Upper, Second, Tens},
    Sprite{"second_ones_upper", "small_digit", "second_ones_at", still, Upper, Second, Ones},
    Sprite{"second_tens_lower", "small_digit", "second_tens_at", still, Lower, Second, Tens},
    Sprite{"second_ones_lower", "small_digit", "second_ones_at", still, Lower, Second, Ones},
    Sprite{"second_flap", "small_plate", "second_at", fades, Flap, Second, Card},
    Sprite{"second_tens_flap", "small_digit", "second_tens_flap_at", fades, Flap, Second, Tens},
    Sprite{"second_ones_flap", "small_digit", "second_ones_flap_at", fades, Flap, Second, Ones},
};

// The seconds sprites, second_base and light show while $seconds holds, and light_compact
// otherwise. The first ids string is two adjacent literals joined at compile time, and the
// trailing space of the first keeps the single space between ids.
constexpr std::array show_rule_table{
    ShowRule{"second_tens_upper second_ones_upper second_tens_lower second_ones_lower "
             "second_flap second_tens_flap second_ones_flap second_base light",
             "$seconds"},
    ShowRule{"light_compact", "not $seconds"},
};

// Sprites sort by the places of their markers, and two on one marker keep the order
// upper, lower: every half of a plate first, then its flaps, the plate's own first.
constexpr std::array<std::string_view, 27> drawing_order_table{
    "hour_single_upper", "hour_single_lower", "hour_tens_upper",  "hour_tens_lower",
    "hour_ones_upper",   "hour_ones_lower",   "ampm_upper",       "ampm_lower",
    "hour_flap",         "hour_single_flap",  "hour_tens_flap",   "hour_ones_flap",
    "ampm_flap",
    "minute_tens_upper", "minute_tens_lower", "minute_ones_upper", "minute_ones_lower",
    "minute_flap",       "minute_tens_flap",  "minute_ones_flap",
    "second_tens_upper", "second_tens_lower", "second_ones_upper", "second_ones_lower",
    "second_flap",       "second_tens_flap",  "second_ones_flap",
};

// Returns a pointer into table at the first entry whose member field equals key, or nullptr. For a
// const table that is a pointer to a const entry.
template <class Table>
auto find_by(const Table& table, std::string_view key, auto field) -> decltype(&table[0]) {
  auto found = std::find_if(table.begin(), table.end(),
                            [&](const auto& entry) { return entry.*field == key; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

std::span<const Marker> markers() { return marker_table; }
std::span<const Base> bases() { return base_table; }
std::span<const FrameSet> frame_sets() { return frame_set_table; }
std::span<const Option> options() { return option_table; }
std::span<const Sprite> sprites() { return sprite_table; }
std::span<const ShowRule> show_rules() { return show_rule_table; }
std::span<const std::string_view> drawing_order() { return drawing_order_table; }

const Marker* find_marker(std::string_view id) { return find_by(marker_table, id, &Marker::id); }

// This is keyed by the glyph name a sprite carries: "small_digit" finds the set of 11 symbols at
// scale 0.46.
const FrameSet* find_frame_set(std::string_view prefix) {
  return find_by(frame_set_table, prefix, &FrameSet::prefix);
}

const Sprite* find_sprite(std::string_view id) { return find_by(sprite_table, id, &Sprite::id); }

}  // namespace quarn::testing::tessary
