#pragma once
// The parser behind parse(): one pass over the text with an explicit stack of open
// elements, building the flat node and attribute arrays of a Document. Every step
// returns false after recording the first error with its position.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "base/result.h"
#include "core/svg/xml/document.h"
#include "core/svg/xml/entity_table.h"
#include "core/svg/xml/namespace_scope.h"
#include "core/svg/xml/records.h"

namespace quarn::xml::detail {

class Parser {
 public:
  explicit Parser(std::string_view text);
  Result<Document> run();

 private:
  struct OpenElement {
    std::uint32_t node;
    std::uint32_t last_child;
    std::size_t namespace_mark;
  };

  // Errors: the message followed by " at line L, column C" of `offset`.
  bool fail_at(std::size_t offset, std::string message);
  template <class... Args>
  bool fail_at(std::size_t offset, fmt::format_string<Args...> format, Args&&... args) {
    return fail_at(offset, fmt::format(format, std::forward<Args>(args)...));
  }

  // Scanning.
  bool at_end() const { return pos_ >= text_.size(); }
  bool looking_at(std::string_view markup) const { return text_.substr(pos_).starts_with(markup); }
  bool skip_spaces();  // whether there were any
  bool read_qualified_name(NameRef& name);
  bool read_quoted(std::string_view& content);

  // Document structure (parser.cpp).
  bool parse_document();
  bool parse_prolog();
  bool parse_content();
  bool parse_epilog();
  std::uint32_t add_node(NodeKind kind, std::size_t start);

  // Tags and namespaces (parser_tags.cpp).
  bool parse_start_tag();
  bool parse_attribute(std::uint32_t element);
  bool open_element(std::uint32_t element, bool empty);
  bool parse_end_tag();
  bool bind_namespaces(std::uint32_t element);
  bool resolve_names(std::uint32_t element);
  bool check_unique_attributes(std::uint32_t element);
  std::uint32_t intern_namespace(std::string_view uri);

  // Character data (parser_text.cpp).
  bool parse_text();
  bool parse_comment(bool keep);
  bool parse_cdata();
  bool parse_processing_instruction(bool keep);
  bool decode_text(std::size_t begin, std::size_t end, TextRef& out);
  bool decode_attribute_value(std::size_t begin, std::size_t end, TextRef& out);
  bool append_reference(std::size_t pos, EntityPlace place, std::size_t& length);
  TextRef normalized_line_ends(std::size_t begin, std::size_t end);
  TextRef begin_decoded(std::size_t begin, std::size_t end);
  void end_decoded(TextRef& ref);

  // Declarations (parser_declarations.cpp).
  bool parse_xml_declaration();
  bool parse_doctype();
  bool parse_internal_subset();
  bool parse_entity_declaration();
  bool read_entity_value(std::size_t offset, std::string_view literal, std::string& value);
  bool read_external_id();
  bool skip_declaration();
  bool skip_parameter_reference();

  std::string_view text_;
  std::size_t pos_ = 0;
  std::unique_ptr<DocumentData> data_;
  std::vector<OpenElement> open_;
  NamespaceScope scope_;
  std::unordered_map<std::string, std::uint32_t> namespace_ids_;
  EntityTable entities_;
  bool ascii_ = true;
  // After a parameter entity reference that is not read, later entity declarations
  // might depend on it and are not used.
  bool entity_declarations_stopped_ = false;
  std::vector<std::uint32_t> scratch_;
  std::optional<Error> error_;
};

}  // namespace quarn::xml::detail
