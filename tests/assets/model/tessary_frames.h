#pragma once
// The frame each sprite of Tessary shows at a time of day, worked out directly from
// the face's rules: symbols per slot, the values of each plate, the normal turn of
// eight 24 ms frames and the wave at the start of a minute.

#include "tests/assets/model/tessary_tables.h"

namespace quarn::testing::tessary {

struct Time {
  unsigned hour = 0;         // 0-23
  unsigned minute = 0;       // 0-59
  unsigned second = 0;       // 0-59
  unsigned millisecond = 0;  // 0-999
};

// The option values the face's formulas read. "seconds" only hides parts and changes
// no frame; it is here so a test can hand one value to both.
struct FaceOptions {
  bool seconds = true;
  bool wave = false;
  unsigned timeformat = 24;  // 12 or 24
};

// The symbol a slot shows for a value: 0-9 a digit and 10 blank; on the AM/PM card
// 0 AM, 1 PM, 2 blank; 0 for a plate's card.
unsigned symbol(Plate plate, Slot slot, unsigned value, unsigned timeformat);

// The frame number the sprite shows, within 0 to 11 n - 1 of its set.
unsigned frame(const Sprite& sprite, Time time, FaceOptions options);

}  // namespace quarn::testing::tessary
