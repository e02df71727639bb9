// A save killed at any point leaves the values file as one whole saved state.

#include "shell/settings_store/settings_registry.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace quarn {
namespace {

#ifdef QUARN_SANITIZED_BUILD
constexpr std::size_t rounds = 40;  // each fork costs far more under the sanitizers
#else
constexpr std::size_t rounds = 100;
#endif

constexpr std::array<SettingDef, 4> definitions{{
    {setting_kind::Color{Rgb{0, 0, 0}}, "backgroundcolor", "Background color"},
    {setting_kind::Boolean{true}, "seconds", "Seconds"},
    {setting_kind::Boolean{false}, "wave", "Wave every minute"},
    {setting_kind::Number{90, 50, 100}, "size", "Size, %"},
}};

// Saved states that differ in every value, and one that holds none.
std::vector<Settings> saved_states() {
  std::vector<Settings> states;
  for (int i = 0; i < 3; ++i) {
    Settings settings;
    const auto level = static_cast<std::uint8_t>(40 * i);
    settings.insert("backgroundcolor", SettingValue::from_color(Rgb{level, level, level}));
    settings.insert("seconds", SettingValue::from_boolean(i % 2 == 0));
    settings.insert("wave", SettingValue::from_boolean(i % 2 != 0));
    settings.insert("size", SettingValue::from_number(60 + i));
    states.push_back(std::move(settings));
  }
  states.emplace_back();
  return states;
}

void pause_for(std::chrono::microseconds duration) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
  timespec pause{static_cast<time_t>(seconds.count()),
                 static_cast<long>((duration - seconds).count() * 1000)};
  while (::nanosleep(&pause, &pause) != 0) {
  }
}

// A child process that saves the states in turn for ever, writing a byte to `saved`
// after each save.
pid_t start_saving(const registry::Store& store, const std::vector<Settings>& states,
                   std::size_t first, int saved) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  for (std::size_t i = first;; ++i) {
    (void)save_settings(store, "Quarn", definitions, states[i % states.size()]);
    const char byte = 1;
    (void)!::write(saved, &byte, 1);
  }
}

// Waits for the child's first save to end, ten seconds at most: from then on its
// saves run at full speed.
bool wait_for_first_save(int saved) {
  pollfd poll_fd{saved, POLLIN, 0};
  if (::poll(&poll_fd, 1, 10'000) != 1) return false;
  char byte = 0;
  return ::read(saved, &byte, 1) == 1;
}

// How long one save takes here, so that the kills can land anywhere in one.
std::chrono::microseconds save_duration(const registry::Store& store,
                                        const std::vector<Settings>& states) {
  constexpr int saves = 5;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < saves; ++i) (void)save_settings(store, "Quarn", definitions, states[i % 2]);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return std::chrono::duration_cast<std::chrono::microseconds>(elapsed / saves);
}

std::size_t temporaries_in(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() != "values") ++count;
  }
  return count;
}

TEST(InterruptedSave, AKilledSaveLeavesOneSavedStateAndTheNextSaveNoTemporaryFile) {
  testing::TempDir config;
  const registry::Store store(config.path());
  const auto folder = config.path() / "Vantrel" / "Quarn";
  const std::vector<Settings> states = saved_states();
  ASSERT_TRUE(save_settings(store, "Quarn", definitions, states[0]).ok());

  const auto one_save = save_duration(store, states);
  std::mt19937 random(22);
  std::uniform_int_distribution<std::int64_t> kill_after_us(0, 2 * one_save.count());
  std::size_t cut_saves = 0;  // rounds that killed a save between its temporary file and rename
  for (std::size_t round = 0; round < rounds; ++round) {
    int saved[2];
    ASSERT_EQ(::pipe(saved), 0);
    const pid_t child = start_saving(store, states, round, saved[1]);
    ASSERT_GT(child, 0);
    const bool child_saved = wait_for_first_save(saved[0]);
    pause_for(std::chrono::microseconds(kill_after_us(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(saved[0]);
    ::close(saved[1]);
    ASSERT_TRUE(child_saved) << "round " << round;

    const Settings loaded = load_settings(store, "Quarn", definitions);
    ASSERT_NE(std::find(states.begin(), states.end(), loaded), states.end()) << "round " << round;
    const std::size_t left = temporaries_in(folder);
    ASSERT_LE(left, 1u) << "round " << round;
    cut_saves += left;
  }
  // The kills must land inside saves for the test to mean anything.
  EXPECT_GT(cut_saves, rounds / 20);
  ASSERT_TRUE(save_settings(store, "Quarn", definitions, states[1]).ok());
  EXPECT_EQ(temporaries_in(folder), 0u);
  EXPECT_EQ(load_settings(store, "Quarn", definitions), states[1]);
}

}  // namespace
}  // namespace quarn
