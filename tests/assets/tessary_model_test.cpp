/*
 * Checks the tessary model tables and the frame function that the formula test compares the face
 * against. The table checks cover the sprite count and drawing order, that every sprite's marker
 * and frame set can be found, that fades belong to flaps only, and that each flap has a marker of
 * its own. The frame checks use worked times around the nine-to-ten hour change, both time
 * formats, the wave, and the seconds. A final sweep asserts that every frame stays below its set's
 * frame count.
 */
#include "tests/assets/model/tessary_frames.h"
#include "tests/assets/model/tessary_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace quarn::testing::tessary {
namespace {

// An unknown id records a failure and returns 0, so the rest of the cases in a table still run.
unsigned frame_of(std::string_view id, Time time, FaceOptions options = {}) {
  const Sprite* sprite = find_sprite(id);
  EXPECT_NE(sprite, nullptr) << id;
  return sprite ? frame(*sprite, time, options) : 0;
}

TEST(TessaryTables, HoldTwentySevenSpritesInDocumentAndDrawingOrder) {
  EXPECT_EQ(sprites().size(), 27u);
  EXPECT_EQ(drawing_order().size(), 27u);
  for (std::string_view id : drawing_order()) EXPECT_NE(find_sprite(id), nullptr) << id;
  for (const Sprite& sprite : sprites()) {
    EXPECT_NE(find_marker(sprite.at), nullptr) << sprite.id;
    EXPECT_NE(find_frame_set(sprite.glyphs), nullptr) << sprite.id;
    // A sprite has a fade exactly when its role is Flap.
    EXPECT_EQ(sprite.fade_ms.has_value(), sprite.role == Role::Flap) << sprite.id;
  }
}

TEST(TessaryTables, GiveEveryFlapAMarkerOfItsOwnAtItsSlot) {
  for (const Sprite& flap : sprites()) {
    if (flap.role != Role::Flap) continue;
    for (const Sprite& other : sprites()) {
      if (&other != &flap) {
        EXPECT_NE(other.at, flap.at) << flap.id << " shares its marker with " << other.id;
      }
      // For a flap, the sprite to compare against is the Upper sprite of the same plate and slot.
      // The flap's own marker must sit at that sprite's x and y.
      if (other.role != Role::Upper || other.plate != flap.plate || other.slot != flap.slot) continue;
      const Marker* own = find_marker(flap.at);
      const Marker* slot = find_marker(other.at);
      ASSERT_TRUE(own && slot) << flap.id;
      EXPECT_EQ(own->x, slot->x) << flap.id;
      EXPECT_EQ(own->y, slot->y) << flap.id;
    }
  }
}

struct Case {
  const char* sprite;
  Time time;
  FaceOptions options;
  unsigned frame;
};

// The two option sets the frame cases use: twelve switches to the 12-hour format, and wave
// switches the wave on in the 24-hour format.
constexpr FaceOptions twelve{true, false, 12};
constexpr FaceOptions wave{true, true, 24};

TEST(TessaryFrames, FollowTheHourTurnFromNineToTen) {
  // In these cases a digit flap rests on 110 + its symbol. It starts a turn at 22 + 4 × the old
  // symbol, shows 66 + 4 × the new symbol plus a step from 96 ms, and rests again at 192 ms. The
  // lower half reads 11 + its symbol, and 10 is the blank. For example, at 10:00:00.000
  // hour_tens_flap turns from the blank 10, giving 22 + 40 = 62.
  const Case cases[] = {
      // 09:59:59.999: a lone 9, blank tens and ones, everything at rest
      {"hour_single_upper", {9, 59, 59, 999}, {}, 9},
      {"hour_tens_upper", {9, 59, 59, 999}, {}, 10},
      {"hour_ones_lower", {9, 59, 59, 999}, {}, 11 + 10},
      {"hour_single_flap", {9, 59, 59, 999}, {}, 110 + 9},
      {"hour_flap", {9, 59, 59, 999}, {}, 10},
      // 10:00:00.000: the turn starts from 9 to 10
      {"hour_single_upper", {10, 0, 0, 0}, {}, 10},
      {"hour_tens_upper", {10, 0, 0, 0}, {}, 1},
      {"hour_ones_upper", {10, 0, 0, 0}, {}, 0},
      {"hour_single_lower", {10, 0, 0, 0}, {}, 11 + 9},
      {"hour_tens_lower", {10, 0, 0, 0}, {}, 11 + 10},
      {"hour_single_flap", {10, 0, 0, 0}, {}, 22 + 4 * 9},
      {"hour_tens_flap", {10, 0, 0, 0}, {}, 22 + 4 * 10},
      {"hour_flap", {10, 0, 0, 0}, {}, 2},
      // the fifth frame shows the new symbol's lower half coming down
      {"hour_tens_flap", {10, 0, 0, 96}, {}, 66 + 4 * 1},
      {"hour_ones_flap", {10, 0, 0, 191}, {}, 66 + 4 * 0 + 3},
      {"hour_flap", {10, 0, 0, 191}, {}, 6 + 3},
      {"hour_single_lower", {10, 0, 0, 191}, {}, 11 + 9},
      // 10:00:00.192: the flaps rest on 10
      {"hour_single_flap", {10, 0, 0, 192}, {}, 110 + 10},
      {"hour_tens_flap", {10, 0, 0, 192}, {}, 110 + 1},
      {"hour_ones_flap", {10, 0, 0, 192}, {}, 110 + 0},
      {"hour_tens_lower", {10, 0, 0, 192}, {}, 11 + 1},
      {"hour_flap", {10, 0, 0, 192}, {}, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frame_of(c.sprite, c.time, c.options), c.frame)
        << c.sprite << " at " << c.time.hour << ":" << c.time.minute << ":" << c.time.second << "."
        << c.time.millisecond;
  }
}

TEST(TessaryFrames, ShowTheHourInEitherTimeFormat) {
  struct Shown {
    Time time;
    FaceOptions options;
    unsigned single, tens, ones, ampm;
  };
  // Each row lists the upper symbols shown on the single, tens, ones and ampm sprites. At 0:30 in
  // the 12-hour format that reads blank, 1, 2, which is 12 with ampm 0, while the 24-hour rows
  // keep ampm at 2.
  const Shown shown[] = {
      {{0, 30, 0, 500}, twelve, 10, 1, 2, 0},  // 12 AM
      {{0, 30, 0, 500}, {}, 0, 10, 10, 2},     // 0, the card blank
      {{13, 5, 0, 500}, twelve, 1, 10, 10, 1},  // 1 PM
      {{13, 5, 0, 500}, {}, 10, 1, 3, 2},       // 13
      {{12, 0, 30, 0}, twelve, 10, 1, 2, 1},    // 12 PM
      {{23, 59, 30, 0}, twelve, 10, 1, 1, 1},   // 11 PM
  };
  for (const Shown& s : shown) {
    std::string when = std::to_string(s.time.hour) + "h in " + std::to_string(s.options.timeformat);
    EXPECT_EQ(frame_of("hour_single_upper", s.time, s.options), s.single) << when;
    EXPECT_EQ(frame_of("hour_tens_upper", s.time, s.options), s.tens) << when;
    EXPECT_EQ(frame_of("hour_ones_upper", s.time, s.options), s.ones) << when;
    EXPECT_EQ(frame_of("ampm_upper", s.time, s.options), s.ampm) << when;
    // The ampm flap rests 30 frames above its upper symbol, so at 12 AM it shows frame 30.
    EXPECT_EQ(frame_of("ampm_flap", s.time, s.options), 30 + s.ampm) << when;
  }
}

TEST(TessaryFrames, SpinTheWaveAtTheStartOfAMinute) {
  const Case cases[] = {
      // 12:34:00.100: the hours in their wave (step 1, first quarter), the minutes not yet
      {"hour_flap", {12, 34, 0, 100}, wave, 2 + 1},
      {"hour_tens_flap", {12, 34, 0, 100}, wave, 22 + 4 * 1 + 1},
      {"hour_ones_flap", {12, 34, 0, 100}, wave, 22 + 4 * 3 + 1},
      {"hour_ones_upper", {12, 34, 0, 100}, wave, 4},
      {"hour_ones_lower", {12, 34, 0, 100}, wave, 11 + 3},
      {"minute_tens_upper", {12, 34, 0, 100}, wave, 3},
      {"minute_ones_lower", {12, 34, 0, 100}, wave, 11 + 3},
      {"minute_ones_flap", {12, 34, 0, 100}, wave, 110 + 3},
      // the minutes start 220 ms later, from 33 by steps of 11
      {"minute_ones_flap", {12, 34, 0, 220}, wave, 22 + 4 * 3 + 1},
      {"minute_ones_upper", {12, 34, 0, 220}, wave, 4},  // 33 + 11 = 44
      {"minute_tens_upper", {12, 34, 0, 220 + 88}, wave, 5},  // 55
      // the last normal turn from the ninth value home: 12 + 9 = 21 back to 12
      {"hour_tens_lower", {12, 34, 0, 800}, wave, 11 + 2},
      {"hour_tens_flap", {12, 34, 0, 800}, wave, 22 + 4 * 2 + 0},
      {"hour_tens_flap", {12, 34, 0, 900}, wave, 66 + 4 * 1 + 0},
      // 12:34:03.000: both plates at rest on 12:34
      {"hour_tens_flap", {12, 34, 3, 0}, wave, 110 + 1},
      {"hour_ones_flap", {12, 34, 3, 0}, wave, 110 + 2},
      {"minute_tens_flap", {12, 34, 3, 0}, wave, 110 + 3},
      {"minute_ones_lower", {12, 34, 3, 0}, wave, 11 + 4},
      // without the wave the same time is a plain rest
      {"hour_tens_flap", {12, 34, 0, 100}, {}, 110 + 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frame_of(c.sprite, c.time, c.options), c.frame)
        << c.sprite << " at ms " << c.time.second * 1000 + c.time.millisecond;
  }
}

TEST(TessaryFrames, TurnTheSecondsEverySecondTensIncluded) {
  // At second 31 the tens flap moves from symbol 3 to symbol 3. It shows 22 + 12 = 34 at 0 ms and
  // 66 + 12 = 78 at 100 ms, then rests on 113 at 192 ms.
  EXPECT_EQ(frame_of("second_tens_flap", {8, 0, 31, 0}), 22 + 4 * 3);
  EXPECT_EQ(frame_of("second_tens_flap", {8, 0, 31, 100}), 66 + 4 * 3);
  EXPECT_EQ(frame_of("second_tens_flap", {8, 0, 31, 192}), 110 + 3);
  EXPECT_EQ(frame_of("second_ones_lower", {8, 0, 0, 50}), 11 + 9);
  EXPECT_EQ(frame_of("second_flap", {8, 0, 0, 50}), 2 + 2);
}

TEST(TessaryFrames, EveryFrameLiesWithinItsSet) {
  const FaceOptions option_sets[] = {{true, false, 24}, {true, false, 12}, {true, true, 24}, {false, true, 12}};
  const unsigned minutes[] = {0, 1, 9, 10, 33, 34, 59};
  // These are the millisecond samples on each side of 24, 96 and 192, the boundaries where the
  // frame cases above change frame.
  const unsigned milliseconds[] = {0, 23, 24, 95, 96, 191, 192, 999};
  // Four option sets, 27 sprites, 24 hours, 7 minutes, 60 seconds and 8 samples make about 8.7
  // million frames. ASSERT_LT stops at the first frame that falls out of range.
  for (const FaceOptions& options : option_sets) {
    for (const Sprite& sprite : sprites()) {
      unsigned frames = find_frame_set(sprite.glyphs)->frame_count();
      for (unsigned h = 0; h < 24; ++h) {
        for (unsigned m : minutes) {
          for (unsigned s = 0; s < 60; ++s) {
            for (unsigned ms : milliseconds) ASSERT_LT(frame(sprite, {h, m, s, ms}, options), frames) << sprite.id;
          }
          // the wave: every millisecond of its three seconds
          for (unsigned t = 0; t < 3000 && (m == 0 || m == 34); ++t) {
            // t splits into seconds and milliseconds, so t = 2345 checks second 2 at 345 ms. The
            // loop condition limits this to minutes 0 and 34.
            ASSERT_LT(frame(sprite, {h, m, t / 1000, t % 1000}, options), frames) << sprite.id << " " << t;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace quarn::testing::tessary
