// Compiling and evaluating face formulas: the renderer evaluates every moving
// element's formula on every frame, from several threads.

#include "core/metadata/formula/value_expression.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace quarn {
namespace {

// Builds the options the long formula reads ($accent, $seconds, $style, $timeformat, $speed),
// compiles that formula with them, then times its evaluation for a new clock time on each
// iteration, on one and four threads. A short hand-angle formula is timed the same way with no
// options.
Settings face_options() {
  Settings options;
  options.insert("accent", SettingValue::from_color(Rgb{0x20, 0x80, 0xe0}));
  options.insert("seconds", SettingValue::from_boolean(true));
  options.insert("style", SettingValue::from_choice("classic"));
  options.insert("timeformat", SettingValue::from_time_format(TimeFormat::Hours12));
  options.insert("speed", SettingValue::from_number(3));
  return options;
}

// One term of the long formula, about a hundred characters, different for each i.
std::string term(int i) {
  // n serves both as a multiplier and as the digits after "0.": i = 7 gives 0.7, i = 12 gives
  // 0.12.
  const std::string n = std::to_string(i);
  return "if($hour12 ge " + std::to_string(i % 12 + 1) + " and not ($minute lt " +
         std::to_string(i % 60) + " or $seconds == false), math::sin($second * " + n +
         " / 60.0), max($millisecond / 1000.0, 0." + n + ") * $speed)";
}

// A colour formula of the face dialect of about 4,700 characters: options, time
// variables, keywords, colour literals, built-ins and colour functions.
std::string long_face_formula() {
  std::string sum = "0";
  // Thirty-three terms of about a hundred characters each, plus the wrapper, make the formula's
  // length.
  for (int i = 1; i <= 33; ++i) sum += " + " + term(i);
  return "if($style == \"classic\" and $timeformat == 12, mix(#1A2B3C, lighten($accent, "
         "0.25), math::abs(math::sin(" + sum + "))), darken(#FFCC00, 0.5))";
}

ClockTime time_of_frame(std::int64_t frame) {
  // Each frame is 16 ms after the last, wrapping at one day of 86,400,000 ms. Frame 225,000 gives
  // 3,600,000 ms, which is 1:00:00.000.
  const auto milliseconds = static_cast<std::uint32_t>(frame * 16 % 86'400'000);
  return ClockTime{milliseconds / 3'600'000, milliseconds / 60'000 % 60, milliseconds / 1000 % 60,
                   milliseconds % 1000};
}

void BM_CompileLongFormula(benchmark::State& state) {
  const std::string formula = long_face_formula();
  const Settings options = face_options();
  for (auto _ : state) benchmark::DoNotOptimize(ValueExpression::compile(formula, options));
  // With kAvgThreads the counter is divided by the thread count, so it shows the formula's length
  // and not that length times the threads.
  state.counters["characters"] =
      benchmark::Counter(static_cast<double>(formula.size()), benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_CompileLongFormula);

void BM_EvaluateLongFormula(benchmark::State& state) {
  const std::string formula = long_face_formula();
  const auto expression = ValueExpression::compile(formula, face_options());
  if (!expression.ok()) {
    state.SkipWithError(expression.error().message.c_str());
    return;
  }
  std::int64_t frame = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(expression.value().evaluate(time_of_frame(frame++)));
  }
  state.counters["characters"] =
      benchmark::Counter(static_cast<double>(formula.size()), benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_EvaluateLongFormula)->Threads(1)->Threads(4);

void BM_NumberOfHandAngle(benchmark::State& state) {
  // Uses time variables only, so no options are needed. Minute 30 and second 30 give 30.5 × 6 =
  // 183.
  const auto expression = ValueExpression::compile("($minute + $second / 60.0) * 6", {});
  std::int64_t frame = 0;
  for (auto _ : state) benchmark::DoNotOptimize(expression.value().number(time_of_frame(frame++)));
}
BENCHMARK(BM_NumberOfHandAngle);

}  // namespace
}  // namespace quarn
