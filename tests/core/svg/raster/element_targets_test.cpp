/*
 * Tests find_element_targets on parsed documents. by_id maps the id of each drawn element to a
 * layer reference and to whether it counts as a group. private_text holds a rewritten copy of the
 * text only when some ids had to become quarn-element-N so the layer names the intended element.
 */
#include "core/svg/raster/element_targets.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/svg/xml/parse.h"

namespace quarn::raster {
namespace {

ElementTargets targets_of(std::string_view text) {
  Result<xml::Document> document = xml::parse(text);
  EXPECT_TRUE(document.ok()) << document.error().message;
  return find_element_targets(document.value());
}

std::string layer_of(const ElementTargets& targets, std::string_view id) {
  const auto found = targets.by_id.find(id);
  // An id with no entry reads as "(none)", so a missing target shows in the comparison.
  return found == targets.by_id.end() ? "(none)" : found->second.layer;
}

TEST(ElementTargetsTest, KeepsTheTextWhenEveryMeantElementComesFirst) {
  const ElementTargets targets = targets_of(
      "<svg xmlns='http://www.w3.org/2000/svg'><g id='hand'><path id='arm'/></g>"
      "<a id='link'/><use id='copy'/><switch id='choice'/><svg id='inner'/>"
      "<defs><g id='hand'/></defs></svg>");
  // The first hand is the drawn group, so the later one in defs needs no renaming and the text is
  // kept.
  EXPECT_FALSE(targets.private_text);
  EXPECT_EQ(layer_of(targets, "hand"), "#hand");
  // a, use, switch and a nested svg count as groups like g; a path does not.
  for (const std::string_view group : {"hand", "link", "copy", "choice", "inner"}) {
    EXPECT_TRUE(targets.by_id.at(std::string(group)).is_group) << group;
  }
  EXPECT_FALSE(targets.by_id.at("arm").is_group);
}

TEST(ElementTargetsTest, LeavesOutElementsThatAreNotDrawn) {
  const ElementTargets targets = targets_of(
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:o='urn:other'>"
      "<defs><g id='in-defs'/></defs><clipPath id='clip'><g id='in-clip'/></clipPath>"
      "<metadata><g id='in-metadata'/></metadata><text><a id='in-text'/></text>"
      "<o:g id='foreign'><g id='in-foreign'/></o:g><symbol><g id='in-symbol'/></symbol></svg>");
  for (const std::string_view id :
       {"in-defs", "clip", "in-clip", "in-metadata", "in-text", "foreign", "in-foreign", "in-symbol"}) {
    // Elements in defs, clipPath, metadata, symbol, text or a foreign namespace get no entry, and
    // neither do their descendants.
    EXPECT_EQ(layer_of(targets, id), "(none)") << id;
  }
}

TEST(ElementTargetsTest, RenamesEarlierMetadataIdsSoTheGroupKeepsItsOwn) {
  constexpr std::string_view text =
      "<svg xmlns='http://www.w3.org/2000/svg'><metadata><face><rotate id='hand'/>"
      "<sprite id='hand'/></face></metadata><g id='hand'/><metadata><x id='hand'/></metadata></svg>";
  const ElementTargets targets = targets_of(text);
  EXPECT_EQ(layer_of(targets, "hand"), "#hand");
  ASSERT_TRUE(targets.private_text);
  // Only the metadata ids before the group are renamed, numbered in document order. The one after
  // it keeps hand.
  EXPECT_EQ(*targets.private_text,
            "<svg xmlns='http://www.w3.org/2000/svg'><metadata><face><rotate id='quarn-element-1'/>"
            "<sprite id='quarn-element-2'/></face></metadata><g id='hand'/><metadata><x id='hand'/></metadata></svg>");
}

TEST(ElementTargetsTest, RenamesTheMeantElementWhenADefinitionComesFirst) {
  constexpr std::string_view text =
      "<svg xmlns='http://www.w3.org/2000/svg'><metadata><s id='digit_0'/></metadata>"
      "<defs><path id='digit_0'/></defs><g id='quarn-element-1'/>"
      "<g id='digit_0'><use href='#digit_0'/></g></svg>";
  const ElementTargets targets = targets_of(text);
  // Here the group itself is renamed, while the metadata, defs and href ids stay as written. The
  // number skips quarn-element-1 because the document already uses that id.
  EXPECT_EQ(layer_of(targets, "digit_0"), "#quarn-element-2");
  ASSERT_TRUE(targets.private_text);
  EXPECT_EQ(*targets.private_text,
            "<svg xmlns='http://www.w3.org/2000/svg'><metadata><s id='digit_0'/></metadata>"
            "<defs><path id='digit_0'/></defs><g id='quarn-element-1'/>"
            "<g id='quarn-element-2'><use href='#digit_0'/></g></svg>");
}

TEST(ElementTargetsTest, RenamesIdsThatCannotBeLookedUp) {
  const ElementTargets targets =
      targets_of("<svg xmlns='http://www.w3.org/2000/svg'><g id='a#b'/><g id=''/><g id='a&amp;b'/></svg>");
  // An id containing # and an empty id are both renamed. The entity in a&amp;b is decoded for the
  // key and the layer, while the text keeps it as written.
  EXPECT_EQ(layer_of(targets, "a#b"), "#quarn-element-1");
  EXPECT_EQ(layer_of(targets, ""), "#quarn-element-2");
  EXPECT_EQ(layer_of(targets, "a&b"), "#a&b");
  ASSERT_TRUE(targets.private_text);
  EXPECT_EQ(*targets.private_text,
            "<svg xmlns='http://www.w3.org/2000/svg'><g id='quarn-element-1'/><g id='quarn-element-2'/>"
            "<g id='a&amp;b'/></svg>");
}

}  // namespace
}  // namespace quarn::raster
