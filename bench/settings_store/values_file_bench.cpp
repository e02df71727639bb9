// Loading and saving the settings when the values file holds 20,000 values (the five
// settings among values someone else stored): the target is well under a second.

#include <benchmark/benchmark.h>

#include "core/settings/builtin_settings.h"
#include "shell/settings_store/registry_store.h"
#include "shell/settings_store/settings_registry.h"
#include "shell/settings_store/values_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using quarn::registry::StoredValue;

// The filler loop stops once the list holds this many values, and the background colour is added
// after it, so the file ends with the colour after all the filler.
constexpr int value_count = 20'000;

// A private configuration folder holding a values file of `value_count` lines.
class LargeStore {
 public:
  // Builds the folder and writes the values file before any benchmark timing starts.
  LargeStore() {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable string and
    // its data() is passed.
    std::string pattern = (std::filesystem::temp_directory_path() / "quarn-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    std::vector<StoredValue> values;
    // REG_DWORD data is four little-endian bytes, so {1, 0, 0, 0} stores 1 and {75, 0, 0, 0}
    // stores 75.
    values.push_back({"seconds", quarn::registry::REG_DWORD, {1, 0, 0, 0}});
    values.push_back({"size", quarn::registry::REG_DWORD, {75, 0, 0, 0}});
    for (int i = 0; values.size() < value_count; ++i) {
      const std::string name = "value" + std::to_string(i);
      // Each character is followed by a zero byte and two zero bytes end the text, the layout of
      // REG_SZ data.
      values.push_back({name, quarn::registry::REG_SZ, {'a', 0, 'b', 0, 0, 0}});
    }
    // Stored last, so a load has to get past all the filler to reach it; the load benchmark checks
    // that it arrived.
    values.push_back({"backgroundcolor", quarn::registry::REG_SZ,
                      {'#', 0, '1', 0, '2', 0, '3', 0, '4', 0, '5', 0, '6', 0, 0, 0}});
    std::filesystem::create_directories(folder_ / "Vantrel" / "Quarn");
    std::ofstream(folder_ / "Vantrel" / "Quarn" / "values") << quarn::registry::encode_values(values);
  }
  // Removes the whole temporary folder, including whatever a save wrote into it.
  ~LargeStore() { std::filesystem::remove_all(folder_); }

  quarn::registry::Store store() const { return quarn::registry::Store(folder_); }

 private:
  std::filesystem::path folder_;
};

// The folder and store are made before the loop, so only load_settings is timed.
void LoadSettingsFrom20000Values(benchmark::State& state) {
  const LargeStore large;
  const auto store = large.store();
  for (auto _ : state) {
    auto settings = quarn::load_settings(store, "Quarn", quarn::builtin_settings());
    if (!settings.contains("backgroundcolor")) state.SkipWithError("the colour did not load");
    benchmark::DoNotOptimize(settings);
  }
}
BENCHMARK(LoadSettingsFrom20000Values)->Unit(benchmark::kMillisecond);

// The settings are loaded once before timing, so each pass only saves the same settings back into
// the large file.
void SaveSettingsAmong20000Values(benchmark::State& state) {
  const LargeStore large;
  const auto store = large.store();
  const auto settings = quarn::load_settings(store, "Quarn", quarn::builtin_settings());
  for (auto _ : state) {
    if (!quarn::save_settings(store, "Quarn", quarn::builtin_settings(), settings).ok()) {
      state.SkipWithError("the save failed");
    }
  }
}
BENCHMARK(SaveSettingsAmong20000Values)->Unit(benchmark::kMillisecond);

}  // namespace
