/*
 * Reads the built-in face text into a tag tree once for the whole suite and checks its structure
 * against the tessary model tables: the declaration and root attributes, the order of the root's
 * children, the contents of defs, the halos, bases and markers, the frame groups with their
 * transforms and marks, and that every reference points to an earlier id inside defs. The
 * fixture's helpers all look tags up by position in the shared vector and return -1 when nothing
 * matches. at() needs a valid index, so tests assert a lookup is non-negative before using it.
 */
#include "assets/builtin_face.h"

#include "tests/assets/model/tessary_tables.h"
#include "tests/assets/tag_tree.h"
#include "core/svg/id_pattern.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quarn::testing {
namespace {

namespace model = tessary;

// Parses the whole text as a double, or returns -1e300 when the text is empty or has anything left
// after the number. For example "12.5" gives 12.5, while "12px" and a missing attribute's "" give
// -1e300, which matches no expected coordinate. The copy is needed because a string_view need not
// end in a terminator that strtod can stop at.
double number_of(std::string_view text) {
  std::string copy(text);
  char* end = nullptr;
  double value = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && !copy.empty() ? value : -1e300;
}

class TessaryDocument : public ::testing::Test {
 protected:
  // The tree is read once and shared by every test in the suite. It lives on the heap so that it
  // can be freed in TearDownTestSuite.
  static void SetUpTestSuite() {
    auto read = read_tag_tree(builtin_face_text());
    ASSERT_TRUE(read.ok()) << read.error().message;
    tags_ = new std::vector<Tag>(std::move(*read));
  }
  static void TearDownTestSuite() { delete tags_; }

  static const std::vector<Tag>& tags() { return *tags_; }
  // The first element in document order, which skips the XML declaration and any comment that
  // comes before the root element. Returns -1 when there is no element.
  static int root() {
    for (std::size_t i = 0; i < tags().size(); ++i) {
      if (tags()[i].kind == Tag::Kind::Element) return static_cast<int>(i);
    }
    return -1;
  }
  static const Tag& at(int index) { return tags()[static_cast<std::size_t>(index)]; }
  // Only direct children are searched, and the first one with the name wins.
  static int child_named(int parent, std::string_view name) {
    for (int child : at(parent).children) {
      if (at(child).name == name) return child;
    }
    return -1;
  }
  // The first element with the id, in document order.
  static int first_with_id(std::string_view id) {
    for (std::size_t i = 0; i < tags().size(); ++i) {
      // attribute() returns an empty optional when the id is missing, and that compares unequal to
      // any id, so tags without an id never match.
      if (tags()[i].attribute("id") == id) return static_cast<int>(i);
    }
    return -1;
  }
  // The child of the root element with the id: the drawing's own, not the metadata's.
  static int top_level(std::string_view id) {
    // Only the root's direct children are searched, so an equal id nested deeper, for example
    // inside the metadata, is not found. operator[] gives an empty text for a missing id.
    for (int child : at(root()).children) {
      if (at(child)["id"] == id) return child;
    }
    return -1;
  }
  // The frame groups of a set, in document order.
  static std::vector<int> frames_of(std::string_view prefix) {
    // Frame groups are named "<prefix>_frames", for example "digit_frames". A missing group gives
    // an empty list, so the callers' size assertions fail instead of reading out of range.
    int group = top_level(fmt::format("{}_frames", prefix));
    return group < 0 ? std::vector<int>{} : at(group).children;
  }
  static bool inside(int index, int ancestor) {
    // Walks the parent chain upward from the tag's parent, so a tag is not counted as inside
    // itself.
    for (int up = at(index).parent; up >= 0; up = at(up).parent) {
      if (up == ancestor) return true;
    }
    return false;
  }
  // Coordinates are compared as exact doubles. This works because strtod rounds the written
  // decimal the same way the compiler rounds the literal, so "-91.32" equals -91.32.
  static bool has_mark(int frame, double x, double y) {
    for (int child : at(frame).children) {
      const Tag& t = at(child);
      if (t.name == "rect" && number_of(t["x"]) == x && number_of(t["y"]) == y && t["width"] == "3" &&
          t["height"] == "3" && t["fill"] == "#050506" && t["opacity"] == "0.6") {
        return true;
      }
    }
    return false;
  }
  static int mark_count(int frame) {
    int count = 0;
    // Counts every child with this fill, whatever its element kind. Each match adds the bool as 0
    // or 1.
    for (int child : at(frame).children) count += at(child)["fill"] == "#050506";
    return count;
  }
  // A mark above or below the card, painted as the card stack it lies on.
  static int edge_marks_at(int frame, double y) {
    int count = 0;
    for (int child : at(frame).children) {
      const Tag& t = at(child);
      // A 3 by 1 rect at x = -1.5, so it is centred on the hinge line. It must have no opacity
      // attribute at all, which is what separates it from the hinge marks.
      count += t.name == "rect" && number_of(t["x"]) == -1.5 && number_of(t["y"]) == y && t["width"] == "3" &&
               t["height"] == "1" && t["fill"] == "url(#stack)" && !t.attribute("opacity");
    }
    return count;
  }
  static int children_painted(int frame, std::string_view paint) {
    int count = 0;
    for (int child : at(frame).children) count += at(child)["fill"] == paint;
    return count;
  }

 private:
  // Null until SetUpTestSuite runs, and shared by every test of the suite.
  static inline std::vector<Tag>* tags_ = nullptr;
};

TEST_F(TessaryDocument, StartsWithTheDeclarationAndTheRootElement) {
  // Checked on the raw text, because the tag reader keeps only the declaration's kind and not its
  // exact wording.
  EXPECT_TRUE(builtin_face_text().starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  ASSERT_EQ(at(0).kind, Tag::Kind::Declaration);
  const Tag& svg = at(root());
  EXPECT_EQ(svg.name, "svg");
  EXPECT_EQ(svg["xmlns"], "http://www.w3.org/2000/svg");
  EXPECT_EQ(svg["xmlns:xlink"], "http://www.w3.org/1999/xlink");
  EXPECT_EQ(svg["viewBox"], "0 0 999.33 354");
  EXPECT_EQ(svg["width"], "999.33");
  EXPECT_EQ(svg["height"], "354");
}

TEST_F(TessaryDocument, TopLevelPartsComeInTheirOrder) {
  // The fixed parts come first, followed by one entry per base, marker and frame set in the model
  // tables' order. Comments have no id, so they appear as the placeholder "<!-- -->".
  std::vector<std::string> expected = {"<!-- -->", "metadata", "defs", "rect#light", "rect#light_compact"};
  for (const auto& base : model::bases()) expected.push_back(fmt::format("g#{}", base.id));
  for (const auto& marker : model::markers()) expected.push_back(fmt::format("circle#{}", marker.id));
  for (const auto& set : model::frame_sets()) expected.push_back(fmt::format("g#{}_frames", set.prefix));

  std::vector<std::string> found;
  for (int child : at(root()).children) {
    const Tag& t = at(child);
    if (t.kind == Tag::Kind::Comment) {
      found.push_back("<!-- -->");
    } else {
      auto id = t.attribute("id");
      found.push_back(id ? fmt::format("{}#{}", t.name, *id) : t.name);
    }
  }
  EXPECT_EQ(found, expected);
  // The first child of the root must be the comment that names the face.
  EXPECT_NE(at(at(root()).children[0]).text.find("Tessary"), std::string::npos);
}

TEST_F(TessaryDocument, DefinitionsHoldTheBoundsTheShadowAndTheOutlines) {
  int defs = child_named(root(), "defs");
  ASSERT_GE(defs, 0);
  const auto& children = at(defs).children;
  ASSERT_GE(children.size(), 3u);
  struct Rect {
    std::string_view id;
    double width;
  };
  // The bounds rects are checked by position, so they must be the first two children of defs,
  // followed by the filter.
  for (auto [index, rect] : {std::pair{0, Rect{"bounds", 999.33}}, std::pair{1, Rect{"bounds_compact", 800.16}}}) {
    const Tag& t = at(children[index]);
    EXPECT_EQ(t.name, "rect");
    EXPECT_EQ(t["id"], rect.id);
    EXPECT_EQ(number_of(t["x"]), 0);
    EXPECT_EQ(number_of(t["y"]), 0);
    EXPECT_EQ(number_of(t["width"]), rect.width);
    EXPECT_EQ(number_of(t["height"]), 354);
  }
  EXPECT_EQ(at(children[2]).name, "filter");
  EXPECT_EQ(at(children[2])["id"], "soft_shadow");

  std::vector<std::string> outlines;
  // Builds digit_0 to digit_9, then the two labels. Each one must be a direct child of defs and
  // not nested further in.
  for (int d = 0; d < 10; ++d) outlines.push_back(fmt::format("digit_{}", d));
  outlines.insert(outlines.end(), {"label_AM", "label_PM"});
  for (const auto& id : outlines) {
    int found = first_with_id(id);
    ASSERT_GE(found, 0) << id;
    EXPECT_EQ(at(found).parent, defs) << id;
    EXPECT_EQ(at(found).name, "path") << id;
    EXPECT_FALSE(at(found)["d"].empty()) << id;
  }
}

TEST_F(TessaryDocument, HalosAndBasesStandBehindThePlates) {
  // The halos are rects the full size of the drawing, one width for each bounds.
  for (auto [id, width] : {std::pair{"light", 999.33}, std::pair{"light_compact", 800.16}}) {
    int found = top_level(id);
    ASSERT_GE(found, 0) << id;
    const Tag& halo = at(found);
    EXPECT_EQ(halo.name, "rect");
    EXPECT_EQ(number_of(halo["x"]), 0);
    EXPECT_EQ(number_of(halo["y"]), 0);
    EXPECT_EQ(number_of(halo["width"]), width);
    EXPECT_EQ(number_of(halo["height"]), 354);
  }
  for (const auto& base : model::bases()) {
    int found = top_level(base.id);
    ASSERT_GE(found, 0) << base.id;
    EXPECT_EQ(at(found).name, "g");
    EXPECT_EQ(at(found)["transform"], base.transform);
    EXPECT_FALSE(at(found).children.empty()) << base.id;
  }
}

TEST_F(TessaryDocument, MarkersAreLimeCirclesAtTheirPlaces) {
  for (const auto& marker : model::markers()) {
    int found = top_level(marker.id);
    ASSERT_GE(found, 0) << marker.id;
    const Tag& circle = at(found);
    EXPECT_EQ(circle.name, "circle") << marker.id;
    EXPECT_EQ(number_of(circle["cx"]), marker.x) << marker.id;
    EXPECT_EQ(number_of(circle["cy"]), marker.y) << marker.id;
    EXPECT_EQ(circle["r"], "1") << marker.id;
    EXPECT_EQ(circle["fill"], "lime") << marker.id;
  }
}

TEST_F(TessaryDocument, FrameSetsHoldTheirFramesInNumberOrderOnTheirRows) {
  for (const auto& set : model::frame_sets()) {
    std::vector<int> frames = frames_of(set.prefix);
    ASSERT_EQ(frames.size(), set.frame_count()) << set.prefix;
    double last_x = -1;
    for (unsigned i = 0; i < frames.size(); ++i) {
      const Tag& frame = at(frames[i]);
      EXPECT_EQ(frame.name, "g");
      EXPECT_EQ(frame["id"], svg::frame_id(set.prefix, i));
      std::string transform(frame["transform"]);
      double x = 0, y = 0, scale = 0;
      int length = 0;
      ASSERT_EQ(std::sscanf(transform.c_str(), "translate(%lf %lf) scale(%lf)%n", &x, &y, &scale, &length), 3)
          << transform;
      EXPECT_EQ(static_cast<std::size_t>(length), transform.size()) << transform;
      EXPECT_EQ(y, set.row) << frame["id"];
      EXPECT_EQ(scale, set.scale) << frame["id"];
      // The frames' x must strictly increase. Because last_x starts at -1, the first frame's x
      // must be above -1.
      EXPECT_GT(x, last_x) << frame["id"];
      last_x = x;
    }
  }
}

TEST_F(TessaryDocument, DigitAndAmPmFramesCarryTheirHingeAndEdgeMarks) {
  struct Case {
    std::string_view prefix;
    double hinge_end;
    std::set<unsigned> blank_at_rest;  // upper, lower and whole of the blank symbol
  };
  const Case cases[] = {
      {"digit", 91.32, {10, 21, 120}},
      {"small_digit", 91.32, {10, 21, 120}},
      {"ampm", 34.33, {2, 5, 32}},
  };
  for (const Case& c : cases) {
    std::vector<int> frames = frames_of(c.prefix);
    ASSERT_EQ(frames.size(), model::find_frame_set(c.prefix)->frame_count());
    for (unsigned i = 0; i < frames.size(); ++i) {
      std::string id = svg::frame_id(c.prefix, i);
      // The two hinge marks are 3-wide rects with their outer edges at ±hinge_end. For the digits
      // that puts their left edges at -91.32 and 88.32.
      EXPECT_TRUE(has_mark(frames[i], -c.hinge_end, -1.5)) << id;
      EXPECT_TRUE(has_mark(frames[i], c.hinge_end - 3, -1.5)) << id;
      EXPECT_EQ(mark_count(frames[i]), 2) << id;
      // A blank symbol at rest reaches from 140 above the hinge to 140 below it.
      const int edge_marks = c.blank_at_rest.contains(i) ? 1 : 0;
      // An edge mark's top sits at -140, or at 139 with a height of 1, so both marks lie inside
      // the ±140 reach of a blank symbol.
      EXPECT_EQ(edge_marks_at(frames[i], -140), edge_marks) << id;
      EXPECT_EQ(edge_marks_at(frames[i], 139), edge_marks) << id;
      // Twice the edge marks means the frame has no other children with this fill.
      EXPECT_EQ(children_painted(frames[i], "url(#stack)"), 2 * edge_marks) << id;
    }
  }
}

TEST_F(TessaryDocument, PlateFramesCarryNoMarks) {
  for (std::string_view prefix : {"plate", "small_plate"}) {
    std::vector<int> frames = frames_of(prefix);
    // Both plate sets must have exactly 11 frames.
    ASSERT_EQ(frames.size(), 11u);
    for (int frame : frames) EXPECT_EQ(mark_count(frame), 0) << at(frame)["id"];
  }
}

// Scans in document order and records an id only after the same tag's own references have been
// checked. This means a tag that refers to itself fails. When an id appears more than once, its
// first occurrence is the one used.
TEST_F(TessaryDocument, EveryReferenceFindsADefinitionBeforeIt) {
  int defs = child_named(root(), "defs");
  std::map<std::string, int> first;
  int references = 0;
  for (std::size_t i = 0; i < tags().size(); ++i) {
    const Tag& t = tags()[i];
    for (std::string_view name : {"xlink:href", "fill", "clip-path", "filter"}) {
      std::string_view value = t[name];
      std::string target;
      // The bare "#id" form is accepted only in xlink:href. The "url(#id)" form is accepted in any
      // of the four attributes.
      if (value.starts_with("#") && name == "xlink:href") target = value.substr(1);
      // Strips "url(#" and ")". For example "url(#stack)" has size 11, and substr(5, 5) gives
      // "stack".
      if (value.starts_with("url(#") && value.ends_with(")")) target = value.substr(5, value.size() - 6);
      if (target.empty()) continue;
      ++references;
      auto found = first.find(target);
      ASSERT_NE(found, first.end()) << target << " is used before it is defined";
      EXPECT_TRUE(inside(found->second, defs)) << target << " is not found among the definitions";
    }
    if (auto id = t.attribute("id"); id && !first.contains(std::string(*id))) {
      first.emplace(*id, static_cast<int>(i));
    }
  }
  // The face is expected to hold more than a thousand references, so a scan that found almost none
  // would fail.
  EXPECT_GT(references, 1000);
}

}  // namespace
}  // namespace quarn::testing
