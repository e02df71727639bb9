// The built-in face cut into its static layers as the renderer cuts it: the whole
// still picture (the halo and the plate bases) lies under the first sprite, and every
// layer between and above the sprites is empty, with the seconds plate on and off.

#include "assets/builtin_face.h"
#include "core/metadata/formula/build_recolor_rules.h"
#include "core/metadata/formula/rule_values.h"
#include "core/renderer/svg/layers.h"
#include "core/svg/bounds.h"
#include "core/svg/id_pattern.h"
#include "tests/assets/model/tessary_tables.h"
#include "tests/assets/parsed_face.h"
#include "tests/assets/tag_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace quarn::testing::tessary {
namespace {

const std::set<std::string_view> shape_names = {"rect",    "circle",   "ellipse", "line", "polyline",
                                                "polygon", "path",     "use",     "image", "text"};
// Elements whose content is never drawn where it stands.
const std::set<std::string_view> resource_names = {"defs",           "clipPath",       "mask",   "pattern",
                                                   "symbol",         "marker",         "filter", "metadata",
                                                   "linearGradient", "radialGradient", "style"};

struct Cut {
  std::vector<ClockElement> drawn;
  LayerTexts layers;
};

// The layers of the face at 12:34:56.000, cut from the text cropped to the bounds
// with the parts the show rules hide at that time left out.
Cut cut_face(bool seconds) {
  const ClockMetadata& face = parsed_face(seconds);
  const ClockTime time{12, 34, 56, 0};
  RuleValues values;
  for (const StyleRule& rule : face.rules) values.push_back(rule_value(rule, time));
  const std::vector<std::string> hidden = build_recolor_rules(face.rules, values).hidden_ids;

  auto cropped = svg::crop_to_bounds(builtin_face_text(), face.bounds.value_or(svg::BoundsRect{}));
  EXPECT_TRUE(cropped.ok()) << cropped.error().message;
  Cut cut;
  std::copy_if(face.elements.begin(), face.elements.end(), std::back_inserter(cut.drawn),
               [&](const ClockElement& element) { return std::ranges::count(hidden, element.id) == 0; });
  if (cropped.ok()) cut.layers = split_layers(*cropped, face.elements, hidden);
  return cut;
}

bool is_resource(const std::vector<Tag>& tags, const Tag& tag) {
  for (int up = tag.parent; up >= 0; up = tags[static_cast<std::size_t>(up)].parent) {
    if (resource_names.contains(tags[static_cast<std::size_t>(up)].name)) return true;
  }
  return false;
}

// The id of the outermost element with an id that holds the tag (the tag's own id
// when none does), or an empty text.
std::string_view outermost_id(const std::vector<Tag>& tags, const Tag& tag) {
  std::string_view id = tag["id"];
  for (int up = tag.parent; up >= 0; up = tags[static_cast<std::size_t>(up)].parent) {
    const Tag& outer = tags[static_cast<std::size_t>(up)];
    if (outer.name != "svg" && !outer["id"].empty()) id = outer["id"];
  }
  return id;
}

// The ids of the parts that hold the drawn shapes of the text.
std::set<std::string> drawn_parts(std::string_view text) {
  std::set<std::string> parts;
  auto tags = read_tag_tree(text);
  EXPECT_TRUE(tags.ok()) << tags.error().message;
  if (!tags.ok()) return parts;
  for (const Tag& tag : *tags) {
    if (shape_names.contains(tag.name) && !is_resource(*tags, tag)) parts.emplace(outermost_id(*tags, tag));
  }
  return parts;
}

// The number of elements inside the first element with the id.
std::size_t descendants_of(std::string_view text, std::string_view id) {
  auto tags = read_tag_tree(text);
  if (!tags.ok()) return 0;
  for (std::size_t i = 0; i < tags->size(); ++i) {
    if ((*tags)[i]["id"] != id) continue;
    std::size_t count = 0;
    for (const Tag& tag : *tags) {
      for (int up = tag.parent; up >= 0; up = (*tags)[static_cast<std::size_t>(up)].parent) {
        if (static_cast<std::size_t>(up) == i) {
          ++count;
          break;
        }
      }
    }
    return count;
  }
  return 0;
}

class TessaryLayers : public ::testing::TestWithParam<bool> {
 protected:
  bool seconds() const { return GetParam(); }
};

TEST_P(TessaryLayers, PutsTheWholeStillPictureUnderTheFirstSprite) {
  const Cut cut = cut_face(seconds());
  ASSERT_EQ(cut.drawn.size(), seconds() ? 27u : 20u);
  ASSERT_EQ(cut.layers.size(), cut.drawn.size() + 1);
  ASSERT_TRUE(cut.layers[0].has_value());
  for (std::size_t i = 1; i < cut.layers.size(); ++i) EXPECT_FALSE(cut.layers[i].has_value()) << "layer " << i;
}

TEST_P(TessaryLayers, TheBottomLayerHoldsTheHaloAndThePlateBasesWhole) {
  const Cut cut = cut_face(seconds());
  ASSERT_FALSE(cut.layers.empty());
  ASSERT_TRUE(cut.layers[0].has_value());
  const std::string& bottom = *cut.layers[0];

  std::set<std::string> expected = {"hour_base", "minute_base"};
  if (seconds()) {
    expected.insert({"second_base", "light"});
  } else {
    expected.insert("light_compact");
  }
  EXPECT_EQ(drawn_parts(bottom), expected);
  for (const Base& base : bases()) {
    if (!expected.contains(std::string(base.id))) continue;
    EXPECT_EQ(descendants_of(bottom, base.id), descendants_of(builtin_face_text(), base.id)) << base.id;
  }
}

TEST_P(TessaryLayers, TheBottomLayerHasNoMarkerNorFrame) {
  const Cut cut = cut_face(seconds());
  ASSERT_FALSE(cut.layers.empty());
  ASSERT_TRUE(cut.layers[0].has_value());
  auto tags = read_tag_tree(*cut.layers[0]);
  ASSERT_TRUE(tags.ok()) << tags.error().message;
  for (const Tag& tag : *tags) {
    const std::string_view id = tag["id"];
    if (id.empty()) continue;
    EXPECT_EQ(find_marker(id), nullptr) << id;
    for (const FrameSet& set : frame_sets()) EXPECT_FALSE(svg::is_frame_id(id, set.prefix)) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Seconds, TessaryLayers, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
}  // namespace quarn::testing::tessary
