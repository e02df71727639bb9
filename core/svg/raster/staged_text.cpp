/*
 * Builds the staged text in passes over the parsed document, where nodes are numbered in document
 * order and a node's subtree runs from its index to subtree_end. A work stack seeded with the
 * element and every <style> marks needed nodes and follows their references. Ancestors of needed
 * nodes then become shells, and each element that is neither is cut with its subtree. Root edits
 * resize the old root and wrap it in the new one, and all edits are applied to the source at once,
 * so other markup stays as written.
 */
#include "core/svg/raster/staged_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/float_text.h"
#include "core/svg/text_edits.h"

namespace quarn::raster {
namespace {

using svg::apply_edits;
using svg::TextEdit;
using svg::with_leading_space;

constexpr std::string_view svg_namespace = "http://www.w3.org/2000/svg";

// Root attributes that the staged root sets itself.
constexpr std::array<std::string_view, 5> replaced_root_attributes = {"width", "height", "x", "y", "overflow"};

bool ends_reference(char c) { return c == ')' || c == '\'' || c == '"' || c == ' ' || c == '\t' || c == '\n'; }

// Calls `found` with the id of every url(#id) in `text`, quoted or not.
template <class Found>
void for_each_url_reference(std::string_view text, Found found) {
  // Each search resumes past the current "url(", so a reference that is not an id is skipped
  // rather than ending the scan.
  for (std::size_t at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 4)) {
    std::size_t start = at + 4;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\'' || text[start] == '"')) ++start;
    // E.g. "url( '#a')" skips the space and quote and gives "a"; "url(data:...)" has no '#' and is
    // ignored.
    if (start >= text.size() || text[start] != '#') continue;
    std::size_t end = ++start;
    while (end < text.size() && !ends_reference(text[end])) ++end;
    if (end > start) found(text.substr(start, end - start));
  }
}

class Stager {
 public:
  explicit Stager(const DrawingSource& source)
      : source_(source), document_(source.document()), needed_(document_.size()), shell_(document_.size()) {}

  std::string run(std::size_t element, DrawingSize size, const DrawingRect& page) {
    work_.push_back(element);
    for (const xml::Node node : document_.nodes()) {
      if (node.is_element_named("style")) work_.push_back(node.index());
    }
    mark_needed();
    mark_shells();
    std::vector<TextEdit> edits = cuts();
    add_root_edits(edits, size, page);
    return apply_edits(source_.text(), std::move(edits));
  }

 private:
  // Every node below a needed element is needed, and so is every element it refers to.
  void mark_needed() {
    while (!work_.empty()) {
      const xml::Node top = document_.node(work_.back());
      work_.pop_back();
      for (std::size_t index = top.index(); index < top.subtree_end(); ++index) {
        // A node already marked is skipped, so reference cycles and repeated pushes come to an
        // end.
        if (needed_[index]) continue;
        needed_[index] = true;
        follow_references(document_.node(index));
      }
    }
  }

  void follow_references(const xml::Node& node) {
    const auto refer = [&](std::string_view id) {
      // Ids with no element are ignored, and targets already marked are not pushed again.
      if (const std::optional<xml::Node> target = source_.ids().find(id); target && !needed_[target->index()]) {
        work_.push_back(target->index());
      }
    };
    if (node.is_text() && node.parent() && node.parent()->is_element_named("style")) {
      for_each_url_reference(node.text(), refer);
    }
    for (const xml::Attribute attribute : node.attributes()) {
      const std::string_view value = attribute.value();
      // Any attribute whose local name is href, with or without a namespace, counts when its value
      // starts with '#'.
      if (attribute.local_name() == "href" && value.starts_with('#')) refer(value.substr(1));
      for_each_url_reference(value, refer);
    }
  }

  // The ancestors of needed nodes keep their tags.
  void mark_shells() {
    for (std::size_t index = 0; index < document_.size(); ++index) {
      if (!needed_[index]) continue;
      for (const xml::Node ancestor : document_.node(index).ancestors()) {
        // Ancestors have smaller indices, so a marked ancestor was reached earlier and its own
        // ancestors are already shells or needed; stopping there avoids walking the same chain
        // again.
        if (needed_[ancestor.index()] || shell_[ancestor.index()]) break;
        shell_[ancestor.index()] = true;
      }
    }
  }

  // Every element neither needed nor holding a needed one goes, with its subtree.
  std::vector<TextEdit> cuts() const {
    std::vector<TextEdit> edits;
    for (std::size_t index = 1; index < document_.size();) {
      const xml::Node node = document_.node(index);
      // Text and comments are dropped only inside a cut subtree; a shell's children are visited
      // one by one.
      if (!node.is_element() || shell_[index]) {
        ++index;
        continue;
      }
      if (!needed_[index]) edits.push_back({node.range(), {}});
      // A needed element is kept whole and a cut one goes whole, so in either case its subtree is
      // skipped.
      index = node.subtree_end();
    }
    return edits;
  }

  // The root gets the drawing's size and no clip, inside a new root that shows the page.
  void add_root_edits(std::vector<TextEdit>& edits, DrawingSize size, const DrawingRect& page) const {
    const xml::Node root = document_.document_element();
    const std::string_view text = source_.text();
    for (const xml::Attribute attribute : root.attributes()) {
      // Namespaced attributes and xmlns declarations stay, so prefixes used inside the drawing
      // still resolve.
      if (!attribute.namespace_uri().empty() || attribute.is_namespace_declaration()) continue;
      if (std::find(replaced_root_attributes.begin(), replaced_root_attributes.end(), attribute.local_name()) ==
          replaced_root_attributes.end()) {
        continue;
      }
      edits.push_back({with_leading_space(text, attribute), {}});
    }
    // This is the offset just after "<" and the tag name, e.g. 4 for "<svg" at offset 0.
    const std::size_t name_end = root.range().start + 1 + root.qualified_name().size();
    edits.push_back({{name_end, name_end},
                     " width=\"" + float_text(size.width) + "\" height=\"" + float_text(size.height) +
                         "\" overflow=\"visible\""});
    const std::string width = float_text(page.right - page.left);
    const std::string height = float_text(page.bottom - page.top);
    // The prefix is bound to the SVG namespace, so the wrapper is an SVG <svg> without touching
    // the drawing's default namespace. Its viewBox matches its size, so units stay one to one;
    // e.g. page -9, -2 to 11, 8 gives width 20 and viewBox "-9 -2 20 10".
    edits.push_back({{root.range().start, root.range().start},
                     "<quarn-stage:svg xmlns:quarn-stage=\"" + std::string(svg_namespace) + "\" width=\"" + width +
                         "\" height=\"" + height + "\" viewBox=\"" + float_text(page.left) + " " +
                         float_text(page.top) + " " + width + " " + height + "\">"});
    edits.push_back({{root.range().end, root.range().end}, "</quarn-stage:svg>"});
  }

  const DrawingSource& source_;
  const xml::Document& document_;
  std::vector<bool> needed_;
  std::vector<bool> shell_;
  std::vector<std::size_t> work_;
};

}  // namespace

std::string staged_text(const DrawingSource& source, std::size_t element, DrawingSize size, const DrawingRect& page) {
  return Stager(source).run(element, size, page);
}

}  // namespace quarn::raster
