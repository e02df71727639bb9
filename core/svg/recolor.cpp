/*
 * Rewrites the colour literals of an SVG text by recolour rules. Rules are prepared first, and the
 * text is parsed and indexed by id only if some rule would change something. Each rule's targets
 * are then walked for fill, stroke and gradient stop literals, and every literal becomes a
 * TextEdit. All the edits are applied to the input in one pass.
 */
#include "core/svg/recolor.h"

#include <set>
#include <vector>

#include "base/log.h"
#include "core/settings/color_text.h"
#include "core/svg/color_literal.h"
#include "core/svg/gradient_stops.h"
#include "core/svg/log_target.h"
#include "core/svg/paint_values.h"
#include "core/svg/parse_svg_document.h"
#include "core/svg/text_edits.h"
#include "core/svg/tint.h"
#include "core/svg/xml/id_index.h"

namespace quarn::svg {
namespace {

constexpr std::string_view fill_and_stroke[] = {"fill", "stroke"};

// Rules for which prepare_rule gives nothing are dropped, so a list of rules that change nothing
// leaves this vector empty.
std::vector<PreparedRule> prepare_rules(std::span<const RecolorRule> rules) {
  std::vector<PreparedRule> prepared;
  for (const RecolorRule& rule : rules) {
    if (std::optional<PreparedRule> ready = prepare_rule(rule)) prepared.push_back(*ready);
  }
  return prepared;
}

// The colour literals a rule reaches, in document order of the elements and attribute
// order within each, a target's gradients right where they are used.
void collect_literals(const xml::IdIndex& ids, const RecolorRule& rule,
                      std::vector<xml::ByteRange>& literals) {
  std::vector<PaintValue> values;
  for (const std::string& id : rule.ids) {
    const std::optional<xml::Node> target = ids.find(id);
    if (!target) {
      log::warn(svg::recolor_log_target, "Recolor target {} not found in the drawing", id);
      continue;
    }
    // subtree() starts with the target itself, so its own fill and stroke are read as well as
    // those of every element below it.
    for (xml::Node node : target->subtree()) {
      if (!node.is_element()) continue;
      values.clear();
      collect_paint_values(node, fill_and_stroke, values);
      for (const PaintValue& value : values) {
        // A url(...) value names a gradient, so collect_gradient_stops appends that gradient's
        // stop colour ranges instead of this value's range.
        if (value.text.starts_with("url(")) {
          collect_gradient_stops(ids, value.text, literals);
        } else if (read_color_literal(value.text)) {
          literals.push_back(value.range);
        }
      }
    }
  }
}

}  // namespace

Result<std::string> recolor(std::string_view text, std::span<const RecolorRule> rules) {
  const std::vector<PreparedRule> prepared = prepare_rules(rules);
  // Returning before parsing means a text that is no XML is an error only when some rule would
  // change something.
  if (prepared.empty()) return std::string(text);
  Result<xml::Document> document = parse_svg_document(text);
  if (!document.ok()) return fail_with(std::move(document).error());
  const xml::IdIndex ids(*document);

  std::vector<TextEdit> edits;
  std::set<std::size_t> recolored_starts;  // a literal reached by several rules takes the first
  std::vector<xml::ByteRange> literals;
  for (const PreparedRule& rule : prepared) {
    literals.clear();
    collect_literals(ids, *rule.rule, literals);
    for (const xml::ByteRange& literal : literals) {
      // Keyed on start offsets: a later rule that reaches a literal already edited is skipped, so
      // the first rule's colour wins.
      if (!recolored_starts.insert(literal.start).second) continue;
      // The old colour is read from the input text rather than from an earlier edit, so the
      // effects of rules never compound.
      const std::optional<Rgb> old = read_color_literal(text.substr(literal.start, literal.size()));
      edits.push_back({literal, format_color(recolored(rule, *old))});
    }
  }
  return apply_edits(text, std::move(edits));
}

}  // namespace quarn::svg
