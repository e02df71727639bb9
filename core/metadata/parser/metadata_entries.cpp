/*
 * Turns the children of the vantrel elements into clock elements and style rules.
 * read_metadata_entries walks each child element, read_tag dispatches on its local name to the
 * reader for that tag, and add_to or add_all append the result to the shared entries. A fault does
 * not stop the walk: tag_error_line turns it into one line of the caller's error list, so a single
 * pass reports every bad tag.
 */
#include "core/metadata/parser/metadata_entries.h"

#include "core/metadata/parser/clock_element_tags.h"
#include "core/metadata/parser/digital_clock.h"
#include "core/metadata/parser/style_rule_tags.h"

#include <fmt/format.h>

namespace quarn::parser_detail {
namespace {

constexpr std::string_view text_tag_message =
    "<text> is no longer supported: show a number with <sprite> and a set of frames, see "
    "clock/create-clock-svg.adoc in the plan repository";
constexpr std::string_view element_tag_message =
    "the old format: the action is now the tag, such as <rotate id=\"...\" value=\"...\"/>, see "
    "clock/create-clock-svg.adoc in the plan repository";

template <class T>
Status add_to(std::vector<T>& list, Result<T> entry) {
  if (!entry.ok()) return forward_error(std::move(entry));
  list.push_back(std::move(entry).value());
  return {};
}

// A <digital-clock> gives several elements and rules at once; they go after what was read before,
// in the order given, so the read order holds.
Status add_all(MetadataEntries& entries, Result<MetadataEntries> more) {
  if (!more.ok()) return forward_error(std::move(more));
  for (ClockElement& element : more->elements) entries.elements.push_back(std::move(element));
  for (StyleRule& rule : more->rules) entries.rules.push_back(std::move(rule));
  return {};
}

// Reads one tag into `entries`; the message of its fault otherwise.
Status read_tag(const xml::Node& element, const Settings& options, MetadataEntries& entries) {
  const std::string_view tag = element.local_name();
  if (tag == "show" || tag == "tint" || tag == "fill") {
    return add_to(entries.rules, read_style_rule(element, options));
  }
  if (tag == "rotate") return add_to(entries.elements, read_rotate(element, options));
  if (tag == "sprite") return add_to(entries.elements, read_sprite(element, options));
  if (tag == "digital-clock") return add_all(entries, read_digital_clock(element, options));
  // Options are read in a separate pass before the tags, so here they are accepted and add
  // nothing.
  if (tag == "option") return {};
  if (tag == "text") return fail(std::string(text_tag_message));
  if (tag == "element") return fail(std::string(element_tag_message));
  // Any other name ends up as an error line; for <foo/> without an id it reads "<foo>: unknown
  // tag".
  return fail("unknown tag");
}

}  // namespace

MetadataEntries read_metadata_entries(std::span<const xml::Node> vantrel_elements,
                                      const Settings& options, std::vector<std::string>& errors) {
  MetadataEntries entries;
  for (const xml::Node& vantrel : vantrel_elements) {
    for (xml::Node child : vantrel.children()) {
      // Text, comments and other non-element children are skipped without error.
      if (!child.is_element()) continue;
      const Status read = read_tag(child, options, entries);
      if (!read.ok()) errors.push_back(tag_error_line(child, read.error().message));
    }
  }
  return entries;
}

std::string tag_error_line(const xml::Node& element, std::string_view message) {
  const std::optional<std::string_view> id = element.attribute_value("id");
  if (!id) return fmt::format("<{}>: {}", element.local_name(), message);
  return fmt::format("<{} id=\"{}\">: {}", element.local_name(), *id, message);
}

}  // namespace quarn::parser_detail
