/*
 * Reads the XML declaration and the document type declaration with its internal subset. Only
 * entity declarations leave anything behind: general entities with a literal value go to entities_
 * with character references already resolved, external ones are recorded by name, and parameter
 * entities are read and dropped. ELEMENT, ATTLIST and NOTATION declarations and parameter
 * references are stepped over. A parameter reference stops every later entity declaration from
 * being recorded. The doctype becomes a single node, while comments and processing instructions
 * inside it produce no nodes.
 */
#include <array>

#include "core/svg/xml/characters.h"
#include "core/svg/xml/parser.h"
#include "core/svg/xml/reference.h"

namespace quarn::xml::detail {
namespace {

// Only A to Z are folded, so letters outside ASCII must match byte for byte.
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool is_utf8_name(std::string_view encoding) {
  return equals_ignoring_ascii_case(encoding, "UTF-8") || equals_ignoring_ascii_case(encoding, "UTF8");
}

bool is_version(std::string_view version) {
  // Requires "1." followed by at least one digit: "1.0" and "1.10" pass, while "1." and "2.0" do
  // not.
  if (!version.starts_with("1.") || version.size() == 2) return false;
  return version.substr(2).find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

// <?xml version="1.0" encoding="..." standalone="..."?>: the three in this order, the
// last two optional.
bool Parser::parse_xml_declaration() {
  const std::size_t start = pos_;
  // Skips "<?xml".
  pos_ += 5;
  constexpr std::array<std::string_view, 3> names = {"version", "encoding", "standalone"};
  // next is the index in names of the earliest name still allowed. It only moves forward, so a
  // repeated or out-of-order name runs off the end: with version, standalone, encoding, standalone
  // moves next to 3, and encoding then matches nothing.
  std::size_t next = 0;
  while (true) {
    const bool spaced = skip_spaces();
    if (looking_at("?>")) break;
    if (at_end()) return fail_at(start, "the XML declaration is not closed");
    // Each pseudo-attribute must be preceded by a space.
    if (!spaced) return fail_at(pos_, "expected a space or '?>' in the XML declaration");
    const std::size_t name_start = pos_;
    const std::string_view name = text_.substr(pos_, name_length(text_, pos_));
    if (next == 0 && name != "version") {
      return fail_at(name_start, "the XML declaration must begin with the version");
    }
    while (next < names.size() && names[next] != name) ++next;
    if (next == names.size()) {
      return fail_at(name_start, "unexpected '{}' in the XML declaration", name);
    }
    pos_ += name.size();
    skip_spaces();
    if (at_end() || text_[pos_] != '=') return fail_at(pos_, "expected '=' after {}", name);
    ++pos_;
    skip_spaces();
    // Points just past the opening quote, so an error in the value is reported at its first
    // character.
    const std::size_t value_start = pos_ + 1;
    std::string_view value;
    if (!read_quoted(value)) return false;
    // The encoding passes when it names UTF-8 or when ascii_ is set.
    const bool valid = next == 0   ? is_version(value)
                       : next == 1 ? is_utf8_name(value) || ascii_
                                   : value == "yes" || value == "no";
    if (!valid) return fail_at(value_start, "the XML declaration's {} \"{}\" is not supported", name, value);
    ++next;
  }
  // Reached for "<?xml?>", where the loop breaks before reading any name.
  if (next == 0) return fail_at(start, "the XML declaration lacks the version");
  pos_ += 2;
  return true;
}

bool Parser::parse_doctype() {
  const std::size_t start = pos_;
  // Skips "<!DOCTYPE".
  pos_ += 9;
  if (!skip_spaces()) return fail_at(pos_, "expected a space after <!DOCTYPE");
  const std::size_t name_start = pos_;
  // The root name is read as a plain name, without the namespace check that element names get.
  const std::size_t length = name_length(text_, pos_);
  if (length == 0) return fail_at(pos_, "expected the name of the root element after <!DOCTYPE");
  pos_ += length;
  const bool spaced = skip_spaces();
  if (looking_at("SYSTEM") || looking_at("PUBLIC")) {
    if (!spaced) return fail_at(pos_, "expected a space before {}", text_.substr(pos_, 6));
    // The external identifier is checked for form only and is never fetched.
    if (!read_external_id()) return false;
    skip_spaces();
  }
  if (!at_end() && text_[pos_] == '[') {
    ++pos_;
    if (!parse_internal_subset()) return false;
    skip_spaces();
  }
  if (at_end() || text_[pos_] != '>') {
    return fail_at(pos_, "expected '>' to end the document type declaration");
  }
  ++pos_;
  // The node is added only after the closing '>', so a failed declaration adds nothing. Its name
  // ref has 0 as its colon field, the same as a name without a prefix.
  const std::uint32_t node = add_node(NodeKind::Doctype, start);
  data_->nodes[node].end = static_cast<std::uint32_t>(pos_);
  data_->nodes[node].name = {static_cast<std::uint32_t>(name_start), static_cast<std::uint32_t>(length), 0};
  return true;
}

// Runs until ']'. Comments and processing instructions here are parsed with keep false, so they
// produce no nodes.
bool Parser::parse_internal_subset() {
  while (true) {
    skip_spaces();
    if (at_end()) return fail_at(pos_, "the document type declaration is not closed");
    bool ok;
    if (text_[pos_] == ']') {
      ++pos_;
      return true;
    } else if (text_[pos_] == '%') {
      ok = skip_parameter_reference();
    } else if (looking_at("<!--")) {
      ok = parse_comment(false);
    } else if (looking_at("<?")) {
      ok = parse_processing_instruction(false);
    } else if (looking_at("<!ENTITY")) {
      ok = parse_entity_declaration();
    } else if (looking_at("<!ELEMENT") || looking_at("<!ATTLIST") || looking_at("<!NOTATION")) {
      ok = skip_declaration();
    } else {
      ok = fail_at(pos_, "unexpected text in the document type declaration");
    }
    if (!ok) return false;
  }
}

// <!ENTITY name "value">, <!ENTITY name SYSTEM "uri"> or <!ENTITY % name ...>; only
// general entities with a value are expanded later.
bool Parser::parse_entity_declaration() {
  // Skips "<!ENTITY".
  pos_ += 8;
  if (!skip_spaces()) return fail_at(pos_, "expected a space after <!ENTITY");
  const bool parameter = !at_end() && text_[pos_] == '%';
  if (parameter) {
    ++pos_;
    if (!skip_spaces()) return fail_at(pos_, "expected a space after '%'");
  }
  const std::size_t length = name_length(text_, pos_);
  if (length == 0) return fail_at(pos_, "expected the name of the entity");
  const std::string_view name = text_.substr(pos_, length);
  pos_ += length;
  if (!skip_spaces()) return fail_at(pos_, "expected a space after the entity name {}", name);
  std::string value;
  const bool external = looking_at("SYSTEM") || looking_at("PUBLIC");
  if (external) {
    if (!read_external_id()) return false;
    // NDATA is taken only for a general external entity, and only after a space.
    if (skip_spaces() && !parameter && looking_at("NDATA")) {
      pos_ += 5;
      if (!skip_spaces() || name_length(text_, pos_) == 0) {
        return fail_at(pos_, "expected the notation name after NDATA");
      }
      pos_ += name_length(text_, pos_);
    }
  } else {
    // Points past the opening quote, so errors in the value map back into text_.
    const std::size_t literal_start = pos_ + 1;
    std::string_view literal;
    if (!read_quoted(literal) || !read_entity_value(literal_start, literal, value)) return false;
  }
  skip_spaces();
  if (at_end() || text_[pos_] != '>') return fail_at(pos_, "expected '>' to end the entity declaration");
  ++pos_;
  // Only now, with the whole declaration read, is anything recorded. Parameter entities, and every
  // declaration after a parameter reference, are parsed but not kept.
  if (parameter || entity_declarations_stopped_) return true;
  if (external) {
    entities_.declare_external(name);
  } else {
    entities_.declare(name, std::move(value));
  }
  return true;
}

// The replacement text of an entity: character references resolved, entity references
// kept for their expansion at use, line breaks normalised.
bool Parser::read_entity_value(std::size_t offset, std::string_view literal, std::string& value) {
  // offset is where literal starts in text_, so error positions point into the source.
  for (std::size_t pos = 0; pos < literal.size();) {
    const char c = literal[pos];
    if (c == '%') {
      return fail_at(offset + pos, "a parameter entity reference is not allowed in an entity value here");
    }
    if (c == '&') {
      Result<Reference> reference = read_reference(literal, pos);
      if (!reference.ok()) return fail_at(offset + pos, reference.error().message);
      // A character reference is stored as its UTF-8 bytes. Any other reference is copied as
      // written, over the length read_reference reports, so it is expanded where the entity is
      // used.
      if (reference->kind == Reference::Kind::Character) {
        std::vector<char> encoded;
        append_utf8(encoded, reference->code_point);
        value.append(encoded.begin(), encoded.end());
      } else {
        value.append(literal.substr(pos, reference->length));
      }
      pos += reference->length;
    } else if (c == '\r') {
      value += '\n';
      // Both "\r\n" and a lone "\r" become a single "\n".
      pos += literal.substr(pos, 2) == "\r\n" ? 2 : 1;
    } else {
      value += c;
      ++pos;
    }
  }
  return true;
}

// SYSTEM "uri" or PUBLIC "id" "uri"; what they name is never read.
bool Parser::read_external_id() {
  // SYSTEM and PUBLIC are both six letters, so one advance skips either. PUBLIC needs a second
  // literal, the system identifier, and both literals are discarded.
  const bool is_public = looking_at("PUBLIC");
  pos_ += 6;
  std::string_view literal;
  if (!skip_spaces()) return fail_at(pos_, "expected a space after {}", is_public ? "PUBLIC" : "SYSTEM");
  if (!read_quoted(literal)) return false;
  if (!is_public) return true;
  if (!skip_spaces()) return fail_at(pos_, "expected a space before the system identifier");
  return read_quoted(literal);
}

// An element, attribute list or notation declaration, skipped up to its '>' outside quotes.
bool Parser::skip_declaration() {
  // Quoted text is jumped over whole, so a '>' inside quotes does not end the declaration. An
  // unclosed quote fails inside read_quoted.
  const std::size_t start = pos_;
  while (!at_end()) {
    const char c = text_[pos_];
    if (c == '>') {
      ++pos_;
      return true;
    }
    if (c == '"' || c == '\'') {
      std::string_view ignored;
      if (!read_quoted(ignored)) return false;
    } else {
      ++pos_;
    }
  }
  return fail_at(start, "the declaration is not closed");
}

bool Parser::skip_parameter_reference() {
  // start is the '%'. Only the form %name; is checked, and the entity is never expanded.
  const std::size_t start = pos_++;
  const std::size_t length = name_length(text_, pos_);
  pos_ += length;
  if (length == 0 || at_end() || text_[pos_] != ';') {
    return fail_at(start, "expected a parameter entity reference such as %name;");
  }
  ++pos_;
  entity_declarations_stopped_ = true;
  return true;
}

}  // namespace quarn::xml::detail
