/*
 * Decides which element each id means and rewrites ids so that librsvg finds that element.
 * TargetFinder walks the document once, and through see records for each id its first drawn
 * carrier and what carried the id before it. run then builds a target for each meant id in
 * first-seen order. It renames either the meant element or earlier metadata carriers through
 * add_fresh_id, and applies the collected edits to produce a private text. target must run before
 * rename_metadata_ids, because it sets the renamed flags that the latter reads.
 */
#include "core/svg/raster/element_targets.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/svg/element_names.h"
#include "core/svg/text_edits.h"
#include "core/svg/xml/byte_range.h"

namespace quarn::raster {
namespace {

using svg::apply_edits;
using svg::is_one_of;
using svg::resource_names;
using svg::shape_names;
using svg::TextEdit;

constexpr std::string_view svg_namespace = "http://www.w3.org/2000/svg";

// Includes use, so a use element is reported as a group.
constexpr std::array<std::string_view, 5> group_names = {"g", "a", "switch", "svg", "use"};

bool in_drawing_namespace(const xml::Node& element) {
  const std::string_view uri = element.namespace_uri();
  return uri.empty() || uri == svg_namespace;
}

// A drawn element: neither a resource nor foreign markup.
bool is_drawn(const xml::Node& element) {
  return in_drawing_namespace(element) && !is_one_of(element.local_name(), resource_names);
}

// An element whose children are not drawn as elements of the picture of their own.
bool hides_children(const xml::Node& element) {
  return !is_drawn(element) || is_one_of(element.local_name(), shape_names);
}

// What librsvg can look up after a "#".
bool can_look_up(std::string_view id) { return !id.empty() && id.find('#') == std::string_view::npos; }

struct IdUse {
  std::optional<std::size_t> meant;  // node index of the meant element
  xml::ByteRange meant_value;        // its id's value between the quotes
  bool taken_before = false;         // an element outside <metadata> has the id before it
  bool renamed = false;              // the meant element gets a fresh id
};

struct MetadataId {
  std::string_view id;
  xml::ByteRange value;
};

class TargetFinder {
 public:
  explicit TargetFinder(const xml::Document& document) : document_(document) {}

  ElementTargets run() {
    walk();
    ElementTargets targets;
    for (const std::string_view id : meant_order_) targets.by_id.emplace(std::string(id), target(id));
    rename_metadata_ids();
    if (!edits_.empty()) targets.private_text = apply_edits(document_.source(), std::move(edits_));
    return targets;
  }

 private:
  void walk() {
    // These hold the end of the widest hiding or metadata subtree entered so far; since subtrees
    // nest in document order, an index below one of them lies inside it.
    std::size_t hidden_end = 0;
    std::size_t metadata_end = 0;
    for (std::size_t index = 1; index < document_.size(); ++index) {
      const xml::Node node = document_.node(index);
      if (!node.is_element()) continue;
      // hidden is computed before this node extends hidden_end, so a shape itself can be drawn
      // while its children are hidden.
      const bool hidden = index < hidden_end || !is_drawn(node);
      const bool in_metadata = index < metadata_end || node.is_element_named("metadata");
      if (node.is_element_named("metadata")) metadata_end = std::max(metadata_end, node.subtree_end());
      if (hides_children(node)) hidden_end = std::max(hidden_end, node.subtree_end());
      if (const std::optional<xml::Attribute> id = node.attribute("id")) see(node, *id, hidden, in_metadata);
    }
  }

  void see(const xml::Node& node, const xml::Attribute& attribute, bool hidden, bool in_metadata) {
    // operator[] creates an entry for every id seen, hidden or not, so uses_ also lists the ids
    // that add_fresh_id must avoid.
    IdUse& use = uses_[attribute.value()];
    // Once an id has a meant element, later carriers are ignored, since librsvg already finds the
    // meant one first.
    if (use.meant) return;
    if (!hidden) {
      use.meant = node.index();
      use.meant_value = attribute.value_range();
      meant_order_.push_back(attribute.value());
    } else if (in_metadata) {
      metadata_ids_.push_back({attribute.value(), attribute.value_range()});
    } else {
      use.taken_before = true;
    }
  }

  ElementTarget target(std::string_view id) {
    IdUse& use = uses_.find(id)->second;
    ElementTarget target{is_one_of(document_.node(*use.meant).local_name(), group_names), "#", *use.meant};
    // If an outline in defs carries "digit_3" ahead of the drawn frame, taken_before is set. The
    // frame's layer then becomes "#quarn-element-1", and defs keeps its id for references.
    if (use.taken_before || !can_look_up(id)) {
      use.renamed = true;
      target.layer += add_fresh_id(use.meant_value);
    } else {
      target.layer += id;
    }
    return target;
  }

  // Ids in <metadata> that librsvg would find before the meant element of the id.
  void rename_metadata_ids() {
    for (const MetadataId& metadata_id : metadata_ids_) {
      // The lookup always succeeds because see inserted the id. A metadata carrier keeps its id
      // when the id has no meant element or that element was already renamed.
      const IdUse& use = uses_.find(metadata_id.id)->second;
      if (use.meant && !use.renamed) add_fresh_id(metadata_id.value);
    }
  }

  const std::string& add_fresh_id(xml::ByteRange value) {
    std::string fresh;
    do {
      // The counter keeps rising across calls, and ids already in the document are skipped, so
      // each fresh id is distinct.
      fresh = "quarn-element-" + std::to_string(++fresh_count_);
    } while (uses_.contains(fresh));
    edits_.push_back({value, std::move(fresh)});
    // The returned reference points into edits_ and holds only until the next push; target appends
    // it to the layer at once.
    return edits_.back().replacement;
  }

  const xml::Document& document_;
  // The keys are views into the document's source, which must outlive the finder.
  std::unordered_map<std::string_view, IdUse> uses_;
  std::vector<std::string_view> meant_order_;
  std::vector<MetadataId> metadata_ids_;
  std::vector<TextEdit> edits_;
  std::size_t fresh_count_ = 0;
};

}  // namespace

ElementTargets find_element_targets(const xml::Document& document) { return TargetFinder(document).run(); }

}  // namespace quarn::raster
