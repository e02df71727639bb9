// The face's own formulas, compiled and evaluated by the formula engine, against the
// frame model: every sprite at every millisecond of the seconds of the hour change,
// midnight, noon and the wave, in both time formats, with and without the wave and
// the seconds plate (a sparser sample under the sanitizers). An evaluation that fails
// fails the test.

#include "assets/builtin_face.h"
#include "core/metadata/formula/value_expression.h"
#include "tests/assets/model/tessary_frames.h"
#include "tests/assets/model/tessary_tables.h"
#include "tests/assets/tag_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn::testing::tessary {
namespace {

// The face options as the face parser gives them: the declared ones with the user's
// settings merged in. A user's 12-hour format arrives as a time format; the declared
// 24 stays a number.
Settings face_options(FaceOptions options) {
  Settings settings;
  settings.insert("backgroundcolor", SettingValue::from_color(Rgb{0, 0, 0}));
  settings.insert("seconds", SettingValue::from_boolean(options.seconds));
  settings.insert("timeformat", options.timeformat == 12 ? SettingValue::from_time_format(TimeFormat::Hours12)
                                                         : SettingValue::from_number(24));
  settings.insert("wave", SettingValue::from_boolean(options.wave));
  settings.insert("size", SettingValue::from_number(90));
  return settings;
}

// Every sprite's value formula as written in the face, in document order.
std::vector<std::pair<std::string, std::string>> sprite_formulas() {
  std::vector<std::pair<std::string, std::string>> formulas;
  auto tags = read_tag_tree(builtin_face_text());
  if (!tags.ok()) return formulas;
  for (const Tag& tag : *tags) {
    if (tag.name == "sprite") formulas.emplace_back(tag["id"], tag["value"]);
  }
  return formulas;
}

struct Compiled {
  const Sprite* sprite;
  ValueExpression value;
};

std::vector<Compiled> compiled_sprites(FaceOptions options) {
  std::vector<Compiled> compiled;
  Settings settings = face_options(options);
  for (const auto& [id, formula] : sprite_formulas()) {
    auto expression = ValueExpression::compile(formula, settings);
    EXPECT_TRUE(expression.ok()) << id << ": " << (expression.ok() ? "" : expression.error().message);
    if (expression.ok()) compiled.push_back({find_sprite(id), std::move(*expression)});
  }
  return compiled;
}

// Seconds whose every millisecond is checked: the change to ten o'clock, midnight, noon,
// one o'clock (12 to 1 in the 12-hour format) and the three seconds of the wave.
constexpr Time every_millisecond[] = {
    {10, 0, 0, 0}, {0, 0, 0, 0}, {12, 0, 0, 0}, {13, 0, 0, 0}, {12, 34, 0, 0}, {12, 34, 1, 0}, {12, 34, 2, 0},
};

// Seconds checked every seventh millisecond: those next to the changes and a plain one.
constexpr Time some_milliseconds[] = {
    {9, 59, 59, 0}, {10, 0, 3, 0}, {23, 59, 59, 0}, {11, 59, 59, 0}, {12, 34, 3, 0}, {7, 41, 30, 0},
};

// The steps between the milliseconds checked. Under the sanitizers every evaluation
// costs about ten times more, so both samples take every 37th millisecond there: a
// step that is prime to the 22 and 24 ms of the frames still lands in every phase of
// a turn across the seconds checked.
#ifdef QUARN_SANITIZED_BUILD
constexpr unsigned dense_step = 37;
constexpr unsigned sparse_step = 37;
#else
constexpr unsigned dense_step = 1;
constexpr unsigned sparse_step = 7;
#endif

void expect_frames(const Compiled& compiled, Time second, unsigned step, FaceOptions options) {
  const Sprite& sprite = *compiled.sprite;
  for (unsigned ms = 0; ms < 1000; ms += step) {
    Time time{second.hour, second.minute, second.second, ms};
    auto value = compiled.value.evaluate(ClockTime{time.hour, time.minute, time.second, ms});
    ASSERT_TRUE(value.ok()) << value.error().message;
    const double* number = value->number_value();
    ASSERT_NE(number, nullptr) << sprite.id;
    ASSERT_EQ(*number, frame(sprite, time, options))
        << sprite.id << " at " << time.hour << ":" << time.minute << ":" << time.second << "." << ms;
  }
}

class TessaryFormulas : public ::testing::TestWithParam<FaceOptions> {};

TEST_P(TessaryFormulas, AgreeWithTheFrameModelAtEveryMillisecond) {
  const FaceOptions options = GetParam();
  std::vector<Compiled> sprites = compiled_sprites(options);
  ASSERT_EQ(sprites.size(), 27u);
  for (const Compiled& compiled : sprites) {
    ASSERT_NE(compiled.sprite, nullptr);
    for (Time second : every_millisecond) expect_frames(compiled, second, dense_step, options);
    for (Time second : some_milliseconds) expect_frames(compiled, second, sparse_step, options);
  }
}

INSTANTIATE_TEST_SUITE_P(Options, TessaryFormulas,
                         ::testing::Values(FaceOptions{true, false, 24}, FaceOptions{true, true, 12},
                                           FaceOptions{false, true, 24}, FaceOptions{false, false, 12}),
                         [](const auto& info) {
                           const FaceOptions& o = info.param;
                           return std::string(o.seconds ? "Seconds" : "NoSeconds") + (o.wave ? "Wave" : "") +
                                  std::to_string(o.timeformat) + "Hours";
                         });

}  // namespace
}  // namespace quarn::testing::tessary
