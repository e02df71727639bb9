#pragma once
// The structure of the built-in face Tessary as tests expect it: drawing size, markers,
// plate bases, frame sets, options, sprites, show rules and the drawing order.

#include <optional>
#include <span>
#include <string_view>

namespace quarn::testing::tessary {

inline constexpr double drawing_width = 999.33;
inline constexpr double drawing_height = 354;
inline constexpr double compact_width = 800.16;
inline constexpr std::size_t face_size = 496744;

struct Marker {
  std::string_view id;
  double x;
  double y;
};

struct Base {
  std::string_view id;
  std::string_view transform;
};

struct FrameSet {
  std::string_view prefix;
  unsigned symbols;  // n: the set has 11 n frames
  double row;        // the y of every frame group of the set
  double scale;
  unsigned frame_count() const { return 11 * symbols; }
};

struct Option {
  std::string_view name;
  std::string_view value;
};

enum class Role { Upper, Lower, Flap };
enum class Plate { Hour, Minute, Second };
// What a slot shows: a digit place of its plate, the AM/PM card, or the plate itself.
enum class Slot { Single, Tens, Ones, AmPm, Card };

struct Sprite {
  std::string_view id;
  std::string_view glyphs;
  std::string_view at;
  std::optional<unsigned> fade_ms;
  Role role;
  Plate plate;
  Slot slot;
};

struct ShowRule {
  std::string_view ids;  // separated by single spaces
  std::string_view value;
};

inline constexpr std::string_view size_formula = "$size";
inline constexpr std::string_view bounds_formula = "if($seconds, \"bounds\", \"bounds_compact\")";

std::span<const Marker> markers();
std::span<const Base> bases();
std::span<const FrameSet> frame_sets();  // in document order
std::span<const Option> options();
std::span<const Sprite> sprites();  // in document order
std::span<const ShowRule> show_rules();
// The sprite ids in the order the clock draws them, bottom first.
std::span<const std::string_view> drawing_order();

const Marker* find_marker(std::string_view id);
const FrameSet* find_frame_set(std::string_view prefix);
const Sprite* find_sprite(std::string_view id);

}  // namespace quarn::testing::tessary
