/*
 * Runs the whole metadata read in a fixed order. The text is parsed into a document, and the
 * options are collected and merged with the user's settings. The root attributes and tags are then
 * read against those merged options, the marker pass places points, and last the elements are
 * sorted into drawing order. A failure at any stage ends the read.
 */
#include "core/metadata/parser/parse_metadata.h"

#include "core/metadata/parser/element_order.h"
#include "core/metadata/parser/error_report.h"
#include "core/metadata/parser/markers.h"
#include "core/metadata/parser/metadata_entries.h"
#include "core/metadata/parser/option_merge.h"
#include "core/metadata/parser/option_reading.h"
#include "core/metadata/parser/rendered_marker_drawing.h"
#include "core/metadata/parser/root_attributes.h"
#include "core/metadata/parser/vantrel_elements.h"
#include "core/svg/parse_svg_document.h"

namespace quarn {

using namespace parser_detail;  // the parser's own steps, declared in its internal headers

namespace {

// The metadata as read, before the marker pass; or every error under the heading.
Result<ClockMetadata> read_metadata(const xml::Document& document, const Settings& settings) {
  Result<std::vector<ClockOption>> declared = collect_options(document);
  if (!declared.ok()) return forward_error(std::move(declared));
  // The tags and root attributes compile their formulas against this merged set, so a user's
  // setting of a declared option changes them, while undeclared settings do not.
  const Settings options = merge_option_settings(*declared, settings);

  std::vector<std::string> errors;
  // Root attributes and tags share one error list, so a face with a bad size and a bad tag gets
  // both in one report.
  RootAttributes root = read_root_attributes(document, find_metadata_root(document), options, settings, errors);
  MetadataEntries entries = read_metadata_entries(find_vantrel_elements(document), options, errors);
  if (!errors.empty()) return fail(metadata_error_report(errors));
  return ClockMetadata{std::move(entries.elements), std::move(entries.rules), std::move(root.size), root.bounds,
                       root.background};
}

}  // namespace

Result<ClockMetadata> parse_metadata(std::string_view text, const Settings& settings) {
  return parse_metadata(text, settings, load_rendered_drawing);
}

Result<ClockMetadata> parse_metadata(std::string_view text, const Settings& settings,
                                     const MarkerDrawingLoader& load) {
  Result<xml::Document> document = svg::parse_svg_document(text);
  if (!document.ok()) return forward_error(std::move(document));
  Result<ClockMetadata> metadata = read_metadata(*document, settings);
  if (!metadata.ok()) return metadata;
  if (Status placed = resolve_markers(*document, metadata->bounds, metadata->elements, load); !placed.ok()) {
    return forward_error(std::move(placed));
  }
  // Sorting comes after the marker pass, so that pass meets and reports the elements in the order
  // read.
  order_elements(metadata->elements, *document);
  return metadata;
}

}  // namespace quarn
