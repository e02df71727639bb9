/*
 * Works out, apart from the clock, which frame each sprite of the face shows at a given moment, so
 * tests can compare against it. plate_values gives a plate's present value, previous value and
 * wave. Frames turns a value and a phase into a frame number within the sprite's set. frame takes
 * the wave path for the hour and minute plates during the first three seconds of a minute when the
 * wave is on, and the normal turn otherwise.
 */
#include "tests/assets/model/tessary_frames.h"

#include <optional>

namespace quarn::testing::tessary {
namespace {

constexpr int turn_ms = 192;    // a normal turn: eight frames
constexpr int frame_ms = 24;    // one frame of a normal turn
constexpr int quick_ms = 88;    // one quick turn of the wave: four quarters
constexpr int quarter_ms = 22;
constexpr int wave_ms = 792;    // nine quick turns
constexpr int home_ms = 984;    // and one normal turn onto the present value

unsigned shown_hour(unsigned hour, unsigned timeformat) {
  if (timeformat != 12) return hour;
  // In 12-hour form 0 shows as 12 and 13 as 1, while 12 stays 12.
  return hour % 12 == 0 ? 12 : hour % 12;
}

// The values of one plate at a time: now, before its last change, and its wave.
struct PlateValues {
  unsigned now;
  unsigned before;
  std::optional<unsigned> wave_start;  // none: the plate takes no part in the wave
  unsigned modulus = 60;
  unsigned wave_step = 0;  // how far one quick turn moves the value
  int wave_delay_ms = 0;

  unsigned after_steps(unsigned steps) const { return (*wave_start + wave_step * steps) % modulus; }
};

PlateValues plate_values(Plate plate, Time t) {
  switch (plate) {
    case Plate::Hour: {
      unsigned earlier = (t.hour + 23) % 24;
      // Outside the wave, the hour plate turns only in the first 192 ms of an hour. Its wave
      // starts from the hour itself, except at minute 0, where it starts from the hour before.
      return {t.hour, t.minute == 0 && t.second == 0 ? earlier : t.hour,
              t.minute == 0 ? earlier : t.hour, 24, 1, 0};
    }
    case Plate::Minute: {
      unsigned earlier = (t.minute + 59) % 60;
      // The minute wave starts at the previous minute and adds 11 per quick turn. At 5 past it
      // runs 4, 15, 26 and on to (4 + 99) % 60 = 43, then turns home to 5.
      return {t.minute, t.second == 0 ? earlier : t.minute, earlier, 60, 11, 220};
    }
    case Plate::Second:
      break;
  }
  return {t.second, (t.second + 59) % 60, std::nullopt};
}

// Frame numbers of one slot: n symbols in its set, S the symbol of a value.
struct Frames {
  unsigned n;
  Plate plate;
  Slot slot;
  unsigned timeformat;

  unsigned s(unsigned value) const { return symbol(plate, slot, value, timeformat); }
  // A set of 11 n frames holds n uppers, n lowers, 4 n falling, 4 n coming down and n whole cards,
  // in that order. In the digit set (n = 11), digit 5 is frame 5, 16, 42-45, 86-89 or 115.
  unsigned upper(unsigned value) const { return s(value); }
  unsigned lower(unsigned value) const { return n + s(value); }
  unsigned whole(unsigned value) const { return 10 * n + s(value); }
  unsigned falling(unsigned value, unsigned k) const { return 2 * n + 4 * s(value) + k; }
  unsigned coming_down(unsigned value, unsigned k) const { return 6 * n + 4 * s(value) + k; }
};

unsigned normal_frame(Role role, const Frames& f, const PlateValues& v, unsigned ms) {
  // The upper half shows the new value at once, and the lower half keeps the old one for the 192
  // ms turn. The flap falls with the old value in q 0-3 and comes down with the new one in q 4-7,
  // so at 100 ms q = 4 gives coming_down(now, 0).
  bool turning = v.before != v.now && ms < turn_ms;
  unsigned q = ms / frame_ms;
  switch (role) {
    case Role::Upper:
      return f.upper(v.now);
    case Role::Lower:
      return turning ? f.lower(v.before) : f.lower(v.now);
    case Role::Flap:
      break;
  }
  if (!turning) return f.whole(v.now);
  return q < 4 ? f.falling(v.before, q) : f.coming_down(v.now, q - 4);
}

unsigned wave_frame(Role role, const Frames& f, const PlateValues& v, int t) {
  unsigned start = *v.wave_start;
  if (t < 0) {
    return role == Role::Upper ? f.upper(start) : role == Role::Lower ? f.lower(start) : f.whole(start);
  }
  if (t < wave_ms) {
    // Each 88 ms quick turn has four 22 ms quarters, and the flap shows every other frame: falling
    // 1 and 3, then coming down 0 and 2. At t = 100, j = 1 and q = 0 give falling(after_steps(1),
    // 1).
    unsigned j = static_cast<unsigned>(t / quick_ms);
    unsigned q = static_cast<unsigned>(t % quick_ms / quarter_ms);
    if (role == Role::Upper) return f.upper(v.after_steps(j + 1));
    if (role == Role::Lower) return f.lower(v.after_steps(j));
    return q < 2 ? f.falling(v.after_steps(j), 2 * q + 1) : f.coming_down(v.after_steps(j + 1), 2 * (q - 2));
  }
  if (t < home_ms) {
    unsigned r = static_cast<unsigned>((t - wave_ms) / frame_ms);
    if (role == Role::Upper) return f.upper(v.now);
    if (role == Role::Lower) return f.lower(v.after_steps(9));
    return r < 4 ? f.falling(v.after_steps(9), r) : f.coming_down(v.now, r - 4);
  }
  return role == Role::Upper ? f.upper(v.now) : role == Role::Lower ? f.lower(v.now) : f.whole(v.now);
}

}  // namespace

unsigned symbol(Plate plate, Slot slot, unsigned value, unsigned timeformat) {
  switch (slot) {
    case Slot::Card:
      return 0;
    case Slot::AmPm:
      if (timeformat != 12) return 2;
      return value < 12 ? 0 : 1;
    case Slot::Single:
    case Slot::Tens:
    case Slot::Ones:
      break;
  }
  if (plate != Plate::Hour) return slot == Slot::Tens ? value / 10 : value % 10;
  unsigned hour = shown_hour(value, timeformat);
  // A one-digit hour is drawn in the single place with both digit places blank, and a two-digit
  // hour the other way round. In 24-hour form, 13 gives single 10, tens 1 and ones 3.
  if (slot == Slot::Single) return hour < 10 ? hour : 10;
  if (hour < 10) return 10;
  return slot == Slot::Tens ? hour / 10 : hour % 10;
}

unsigned frame(const Sprite& sprite, Time time, FaceOptions options) {
  const FrameSet* set = find_frame_set(sprite.glyphs);
  Frames frames{set ? set->symbols : 0, sprite.plate, sprite.slot, options.timeformat};
  PlateValues values = plate_values(sprite.plate, time);
  if (values.wave_start && options.wave && time.second < 3) {
    // This is the time since the minute began, less the plate's delay: at second 0 and 500 ms, the
    // minute plate gets t = 280. Its wave and home turn are over by 984 + 220 = 1204 ms, inside
    // the three seconds.
    int t = static_cast<int>(1000 * time.second + time.millisecond) - values.wave_delay_ms;
    return wave_frame(sprite.role, frames, values, t);
  }
  return normal_frame(sprite.role, frames, values, time.millisecond);
}

}  // namespace quarn::testing::tessary
