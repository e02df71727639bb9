/*
 * Tests HeldKeys, which marks key events as synthetic when their key was already down as focus was
 * gained. Presses and repeats of such a key stay synthetic until its release, which counts as the
 * user's; a focus loss clears the set and a new focus gain replaces it with the keys held then.
 */
#include "platform/held_keys.h"

#include <gtest/gtest.h>

#include <array>

namespace quarn::platform {
namespace {

// Indices into the keyboard state that keyboard_with builds.
constexpr int shift = 225;
constexpr int letter_a = 4;

// A keyboard state with one entry per scancode, holding 1 for each key listed as down and 0 for
// all others.
std::array<std::uint8_t, 512> keyboard_with(std::initializer_list<int> down) {
  std::array<std::uint8_t, 512> state{};
  for (int scancode : down) state[static_cast<std::size_t>(scancode)] = 1;
  return state;
}

TEST(HeldKeys, PressesOfKeysHeldAtFocusGainAreSyntheticUntilReleased) {
  HeldKeys keys;
  keys.focus_gained(keyboard_with({shift}));
  EXPECT_TRUE(keys.is_synthetic(shift, true));
  EXPECT_TRUE(keys.is_synthetic(shift, true)) << "a repeat of the held key";
  EXPECT_FALSE(keys.is_synthetic(letter_a, true));
  EXPECT_FALSE(keys.is_synthetic(shift, false)) << "the release is the user's";
  EXPECT_FALSE(keys.is_synthetic(shift, true)) << "a press after the release is the user's";
}

TEST(HeldKeys, NothingIsSyntheticBeforeFocusOrAfterItIsLost) {
  HeldKeys keys;
  EXPECT_FALSE(keys.is_synthetic(letter_a, true));
  keys.focus_gained(keyboard_with({letter_a}));
  keys.focus_lost();
  EXPECT_FALSE(keys.is_synthetic(letter_a, true));
}

TEST(HeldKeys, EachFocusGainTakesTheKeysHeldThen) {
  HeldKeys keys;
  keys.focus_gained(keyboard_with({letter_a}));
  keys.focus_gained(keyboard_with({shift}));
  EXPECT_FALSE(keys.is_synthetic(letter_a, true));
  EXPECT_TRUE(keys.is_synthetic(shift, true));
}

}  // namespace
}  // namespace quarn::platform
