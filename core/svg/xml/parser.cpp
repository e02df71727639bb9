/*
 * Drives the whole parse: run() checks the size, parse_document() refuses UTF-16 and bad
 * characters, then prolog, content and epilog are read in that order, each moving pos_ forward
 * through text_. Every node is created by add_node, which appends to data_->nodes and links the
 * node under the element on top of open_, so node indices follow document order. The document
 * entry stays at the bottom of open_, and reading content ends once only that entry is left. The
 * first failure is stored in error_ through fail_at, and every caller here returns false at once,
 * so run() turns that single message into the Result.
 */
#include "core/svg/xml/parser.h"

#include <algorithm>
#include <utility>

#include "core/svg/xml/characters.h"
#include "core/svg/xml/namespaces.h"
#include "core/svg/xml/parse.h"
#include "core/svg/xml/text_position.h"

namespace quarn::xml::detail {
namespace {

// Offsets are kept in 32 bits; decoded texts may add up to max_entity_expansion.
constexpr std::size_t max_text_size = 0x7FFFFFFF;

}  // namespace

// source keeps a view of the caller's text, so that text must outlive the Document.
Parser::Parser(std::string_view text) : text_(text), data_(std::make_unique<DocumentData>()) {
  data_->source = text;
  // The empty namespace, then xml, then xmlns are interned in this order, so they get ids 0, 1 and
  // 2; xmlns_namespace_id in parser_tags.cpp depends on xmlns being 2.
  for (std::string_view uri : {std::string_view(), namespaces::xml, namespaces::xmlns}) {
    intern_namespace(uri);
  }
  // The xml prefix is bound from the start, so it never needs an xmlns:xml attribute.
  scope_.bind("xml", 1);
}

Result<Document> Parser::run() {
  if (text_.size() > max_text_size) return fail("the text is larger than 2 GiB");
  // parse_document returns false only after fail_at has set error_, so dereferencing it here is
  // valid.
  if (!parse_document()) return fail_with(std::move(*error_));
  return Document(std::move(data_));
}

// Line and column are worked out only on failure. It always returns false, so a step can end with
// return fail_at(...).
bool Parser::fail_at(std::size_t offset, std::string message) {
  const TextPosition position = position_of(text_, offset);
  error_ = Error{fmt::format("{} at line {}, column {}", message, position.line, position.column)};
  return false;
}

bool Parser::skip_spaces() {
  const std::size_t start = pos_;
  while (!at_end() && is_xml_space(text_[pos_])) ++pos_;
  return pos_ != start;
}

// A colon may appear only once, never first or last, and the part after it must be a whole name by
// itself. For "svg:rect" at offset 10 the ref is {10, 8, 3}. Without a colon the third field is 0,
// which cannot be a real colon position because a leading colon is refused.
bool Parser::read_qualified_name(NameRef& name) {
  const std::size_t length = name_length(text_, pos_);
  if (length == 0) return fail_at(pos_, "expected a name");
  const std::string_view written = text_.substr(pos_, length);
  const std::size_t colon = written.find(':');
  const bool valid = colon == std::string_view::npos ||
                     (colon > 0 && colon + 1 < length && written.find(':', colon + 1) == std::string_view::npos &&
                      name_length(written, colon + 1) == length - colon - 1);
  if (!valid) return fail_at(pos_, "{} is not a valid name in a namespace-aware document", written);
  name = {static_cast<std::uint32_t>(pos_), static_cast<std::uint32_t>(length),
          colon == std::string_view::npos ? 0 : static_cast<std::uint32_t>(colon)};
  pos_ += length;
  return true;
}

// Takes everything up to the next matching quote, without checking its contents. content views
// text_ without the quotes, and pos_ ends just past the closing quote.
bool Parser::read_quoted(std::string_view& content) {
  const char quote = at_end() ? '\0' : text_[pos_];
  if (quote != '"' && quote != '\'') return fail_at(pos_, "expected a quoted text");
  const std::size_t close = text_.find(quote, pos_ + 1);
  if (close == std::string_view::npos) return fail_at(pos_, "the quoted text is not closed");
  content = text_.substr(pos_ + 1, close - pos_ - 1);
  pos_ = close + 1;
  return true;
}

bool Parser::parse_document() {
  if (text_.starts_with("\xFE\xFF") || text_.starts_with("\xFF\xFE")) {
    return fail_at(0, "the text is UTF-16; only UTF-8 is supported");
  }
  // The whole text is checked for encoding and character problems once, before any structure, so a
  // character error is reported ahead of any structural error.
  if (std::optional<CharacterProblem> problem = find_character_problem(text_, ascii_)) {
    return fail_at(problem->offset, std::move(problem->message));
  }
  // A UTF-8 byte order mark is skipped and produces no node.
  if (looking_at("\xEF\xBB\xBF")) pos_ = 3;
  // Node 0 stands for the whole text; its subtree_end is known only once everything has been read.
  NodeRecord document;
  document.end = static_cast<std::uint32_t>(text_.size());
  data_->nodes.push_back(document);
  // With the document at the bottom of open_, prolog and epilog nodes get it as their parent, and
  // parse_content can stop when only this entry is left.
  open_.push_back({0, no_index, scope_.mark()});
  if (!parse_prolog() || !parse_content() || !parse_epilog()) return false;
  data_->nodes[0].subtree_end = static_cast<std::uint32_t>(data_->nodes.size());
  return true;
}

bool Parser::parse_prolog() {
  // The declaration is recognised only when "<?xml" is followed by "?>" or a space, so a target
  // such as "xml-stylesheet" is read as a processing instruction. The min keeps substr within
  // range on very short texts.
  const std::string_view after_target = text_.substr(std::min(pos_ + 5, text_.size()));
  if (looking_at("<?xml") &&
      (after_target.starts_with("?>") || (!after_target.empty() && is_xml_space(after_target[0])))) {
    if (!parse_xml_declaration()) return false;
  }
  // The loop ends at the first start tag, so at most one doctype is accepted, and only before the
  // root.
  bool seen_doctype = false;
  while (true) {
    skip_spaces();
    if (at_end()) return fail_at(pos_, "the text holds no root element");
    bool ok;
    if (looking_at("<!--")) {
      ok = parse_comment(true);
    } else if (looking_at("<?")) {
      ok = parse_processing_instruction(true);
    } else if (looking_at("<!DOCTYPE")) {
      if (seen_doctype) return fail_at(pos_, "a second document type declaration");
      seen_doctype = true;
      ok = parse_doctype();
    } else if (text_[pos_] == '<') {
      // The root will be the next node added, so its index is the current node count.
      data_->document_element = static_cast<std::uint32_t>(data_->nodes.size());
      // Returns after the root's start tag; everything inside the root is read by parse_content.
      return parse_start_tag();
    } else {
      return fail_at(pos_, "expected the root element");
    }
    if (!ok) return false;
  }
}

bool Parser::parse_content() {
  // open_ holds the document plus every open element. A self-closing root leaves only the document
  // entry, so this loop then does not run at all.
  while (open_.size() > 1) {
    if (at_end()) {
      const NodeRecord& open = data_->nodes[open_.back().node];
      // The error names the innermost element that is still open.
      return fail_at(pos_, "the text ends before the end tag of <{}>",
                     data_->qualified_name(open.name));
    }
    bool ok;
    if (text_[pos_] != '<') {
      ok = parse_text();
    } else if (looking_at("</")) {
      ok = parse_end_tag();
    } else if (looking_at("<!--")) {
      ok = parse_comment(true);
    } else if (looking_at("<![CDATA[")) {
      ok = parse_cdata();
    } else if (looking_at("<?")) {
      ok = parse_processing_instruction(true);
    } else if (looking_at("<!")) {
      ok = fail_at(pos_, "unexpected '<!' inside an element");
    } else {
      ok = parse_start_tag();
    }
    if (!ok) return false;
  }
  return true;
}

// Only whitespace, comments and processing instructions may follow the root; reaching the end of
// the text here is success.
bool Parser::parse_epilog() {
  while (true) {
    skip_spaces();
    if (at_end()) return true;
    bool ok;
    if (looking_at("<!--")) {
      ok = parse_comment(true);
    } else if (looking_at("<?")) {
      ok = parse_processing_instruction(true);
    } else {
      return fail_at(pos_, "only comments and processing instructions may follow the root element");
    }
    if (!ok) return false;
  }
}

// subtree_end starts at index + 1, meaning no descendants, and parse_end_tag widens it for
// elements. first_attribute is the current attribute count, so attributes pushed right after this
// call belong to this node.
std::uint32_t Parser::add_node(NodeKind kind, std::size_t start) {
  auto& nodes = data_->nodes;
  const auto index = static_cast<std::uint32_t>(nodes.size());
  OpenElement& parent = open_.back();
  NodeRecord record;
  record.kind = kind;
  record.parent = parent.node;
  record.start = static_cast<std::uint32_t>(start);
  record.subtree_end = index + 1;
  record.first_attribute = static_cast<std::uint32_t>(data_->attributes.size());
  // The previous last child, if there is one, gets this node as its next sibling; last_child is
  // no_index until the first child is added.
  if (parent.last_child != no_index) nodes[parent.last_child].next_sibling = index;
  parent.last_child = index;
  nodes.push_back(record);
  return index;
}

}  // namespace quarn::xml::detail
