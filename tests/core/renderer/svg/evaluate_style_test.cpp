/*
 * Checks how evaluate_style decides, from the rules and the clock, whether a face's look has
 * changed and how to change it. It compares the rule values and scale with the last ones kept in
 * FaceState. It reports an instant change the first time and after state is forgotten, a fade as
 * long as the longest fade among changed rules, and no change when nothing moved. Hidden elements
 * drop out of both the element list and the layer cut, and a failed recolouring is remembered per
 * set of values.
 */
#include "core/renderer/svg/evaluate_style.h"

#include "base/log_capture.h"
#include "tests/core/renderer/svg/style_face.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace quarn {
namespace {

using namespace std::chrono_literals;
using testing::at_second;
using testing::compiled;
using testing::fill_rule;
using testing::rotating;
using testing::show_rule;
using testing::svg_document;

// A background, two rotating groups and two plain rects between and above them, so showing or
// hiding "seconds" changes where the layers are cut.
const std::string face_text = svg_document(
    "<rect id='back' fill='#101010'/><g id='seconds'><path d='M0 0h1'/></g>"
    "<rect id='middle'/><g id='hand'><path d='M0 0h1'/></g><rect id='front'/>");

// Builds a face with both groups as rotating elements. An unset size leaves the scale at the
// default, which the tests observe as 0.9.
FaceState face(std::vector<StyleRule> rules, std::optional<ValueExpression> size = std::nullopt) {
  FaceState state;
  state.face_text = face_text;
  state.metadata.elements = {rotating("seconds"), rotating("hand")};
  state.metadata.rules = std::move(rules);
  state.metadata.size = std::move(size);
  return state;
}

std::vector<std::string> ids(const std::vector<ClockElement>& elements) {
  std::vector<std::string> result;
  for (const ClockElement& element : elements) result.push_back(element.id);
  return result;
}

TEST(EvaluateStyleTest, TheFirstEvaluationChangesWithoutAFadeWhateverTheRulesSay) {
  FaceState state = face({show_rule({"seconds"}, "$second % 2 == 0", 500ms), fill_rule({"back"}, "#ff0000", 1s)});
  const StyleChange change = evaluate_style(state, at_second(1));
  ASSERT_NE(change.changed(), nullptr);
  EXPECT_EQ(change.changed()->fade, std::nullopt);
  // Without a size formula the scale is 0.9, and the stored scale and the stored values (one per
  // rule) are filled from this first run.
  EXPECT_EQ(change.changed()->scale, 0.9F);
  EXPECT_NE(change.changed()->style_text.find("fill='#ff0000'"), std::string::npos);
  ASSERT_TRUE(state.last_values.has_value());
  EXPECT_EQ(state.last_values->size(), 2U);
  EXPECT_EQ(state.last_scale, 0.9F);
}

TEST(EvaluateStyleTest, AStyleThatReadsNoTimeIsUnchangedEverAfter) {
  // A size of "50" is taken as a percentage, giving a scale of 0.5.
  FaceState state = face({show_rule({"seconds"}, "true"), fill_rule({"back"}, "#00ff00")}, compiled("50"));
  const StyleChange first = evaluate_style(state, at_second(0));
  ASSERT_NE(first.changed(), nullptr);
  EXPECT_EQ(first.changed()->scale, 0.5F);
  // Nothing is evaluated again: not even a stored scale that no longer matches counts.
  state.last_scale = 0.25F;
  for (unsigned second : {1U, 30U, 59U}) EXPECT_TRUE(evaluate_style(state, at_second(second)).unchanged());
  EXPECT_EQ(state.last_scale, 0.25F);
}

TEST(EvaluateStyleTest, FollowsATimeRuleOnlyWhenItsValueChangesWithTheLongestChangedFade) {
  FaceState state = face({show_rule({"seconds"}, "$second < 30", 200ms), show_rule({"hand"}, "$second < 40", 500ms),
                          fill_rule({"back"}, "#ff0000", 2s)});
  // At second 0 both show rules are true. At 10 both still are, and the fill rule never changes,
  // so the look is unchanged.
  ASSERT_NE(evaluate_style(state, at_second(0)).changed(), nullptr);
  EXPECT_TRUE(evaluate_style(state, at_second(10)).unchanged());

  // At 30 only the seconds rule flips to false, so its 200 ms fade is used.
  const StyleChange one = evaluate_style(state, at_second(30));
  ASSERT_NE(one.changed(), nullptr);
  EXPECT_EQ(one.changed()->fade, FadeDuration(200ms));

  // At 45 only the hand rule flips, so its 500 ms fade is used.
  const StyleChange other = evaluate_style(state, at_second(45));
  ASSERT_NE(other.changed(), nullptr);
  EXPECT_EQ(other.changed()->fade, FadeDuration(500ms));

  // Going back to 5 flips both show rules to true, so the longer 500 ms fade wins. The fill rule's
  // 2 s does not count because its value did not change.
  const StyleChange both = evaluate_style(state, at_second(5));
  ASSERT_NE(both.changed(), nullptr);
  EXPECT_EQ(both.changed()->fade, FadeDuration(500ms));
}

TEST(EvaluateStyleTest, AScaleChangeAloneChangesTheLookWithoutAFade) {
  // The size switches from 50 to 80 at second 30, while the show rule stays true.
  FaceState state = face({show_rule({"seconds"}, "true", 1s)}, compiled("if($second < 30, 50, 80)"));
  ASSERT_NE(evaluate_style(state, at_second(0)).changed(), nullptr);
  const StyleChange change = evaluate_style(state, at_second(30));
  ASSERT_NE(change.changed(), nullptr);
  EXPECT_EQ(change.changed()->scale, 0.8F);
  // Only the scale moved, so the rule's 1 s fade is not applied.
  EXPECT_EQ(change.changed()->fade, std::nullopt);
}

TEST(EvaluateStyleTest, AHiddenElementLeavesTheElementsAndTheLayerCut) {
  FaceState state = face({show_rule({"seconds"}, "$second % 2 == 0")});
  const StyleChange shown = evaluate_style(state, at_second(0));
  ASSERT_NE(shown.changed(), nullptr);
  EXPECT_EQ(ids(shown.changed()->elements), (std::vector<std::string>{"seconds", "hand"}));
  // With both groups shown there are three layers: below seconds, between the two groups, and
  // above hand.
  EXPECT_EQ(shown.changed()->layer_texts.size(), 3U);

  const StyleChange hidden = evaluate_style(state, at_second(1));
  ASSERT_NE(hidden.changed(), nullptr);
  EXPECT_EQ(ids(hidden.changed()->elements), (std::vector<std::string>{"hand"}));
  const LayerTexts& layers = hidden.changed()->layer_texts;
  ASSERT_EQ(layers.size(), 2U);
  // The hidden group is taken out and no cut is made there, so back and middle share the bottom
  // layer.
  EXPECT_EQ(layers[0], svg_document("<rect id='back' fill='#101010'/><rect id='middle'/>"));
  EXPECT_EQ(layers[1], svg_document("<rect id='front'/>"));
}

TEST(EvaluateStyleTest, AFailedRecolouringIsNotTriedAgainForTheSameValues) {
  FaceState state = face({show_rule({"seconds"}, "$second % 2 == 0"), fill_rule({"back"}, "#ff0000")});
  // Text that cannot be parsed as SVG makes recolouring fail.
  state.face_text = "<svg";
  const StyleChange failed = evaluate_style(state, at_second(0));
  ASSERT_NE(failed.failed(), nullptr);
  EXPECT_TRUE(failed.failed()->message.starts_with("Failed to parse SVG: ")) << failed.failed()->message;

  // Second 2 gives the same rule values as second 0, so the failure is not repeated. Second 3
  // gives different values and fails again.
  EXPECT_TRUE(evaluate_style(state, at_second(2)).unchanged());
  EXPECT_NE(evaluate_style(state, at_second(3)).failed(), nullptr);
}

TEST(EvaluateStyleTest, ANaNScaleNeverEqualsTheStoredOne) {
  FaceState state = face({show_rule({"seconds"}, "$second < 30")});
  ASSERT_NE(evaluate_style(state, at_second(0)).changed(), nullptr);
  // NaN compares unequal to any scale, so the next evaluation reports a change even though the
  // rule values match. The fade stays empty because no rule value changed, and the stored scale is
  // reset to 0.9.
  state.last_scale = std::numeric_limits<float>::quiet_NaN();
  const StyleChange change = evaluate_style(state, at_second(1));
  ASSERT_NE(change.changed(), nullptr);
  EXPECT_EQ(change.changed()->fade, std::nullopt);
  EXPECT_EQ(state.last_scale, 0.9F);
}

TEST(EvaluateStyleTest, AForgottenStyleChangesAgainWithoutAFade) {
  FaceState state = face({fill_rule({"back"}, "#ff0000", 1s)});
  ASSERT_NE(evaluate_style(state, at_second(0)).changed(), nullptr);
  EXPECT_TRUE(evaluate_style(state, at_second(0)).unchanged());
  // Without stored values the next evaluation counts as a first one, so it changes instantly even
  // at the same second.
  state.last_values.reset();  // as after a resize
  const StyleChange change = evaluate_style(state, at_second(0));
  ASSERT_NE(change.changed(), nullptr);
  EXPECT_EQ(change.changed()->fade, std::nullopt);
}

}  // namespace
}  // namespace quarn
