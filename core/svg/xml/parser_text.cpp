/*
 * Builds the node records for character data, comments, CDATA sections and processing
 * instructions, and decodes text and attribute values. Each result is a TextRef: either a slice of
 * the source when nothing changes, or a run in data_->decoded. That run is opened by
 * begin_decoded, filled by appends (including expanded references) and closed by end_decoded, so
 * nothing else may append to that buffer in between. Failures report a byte offset through fail_at
 * and return false.
 */
#include "core/svg/xml/characters.h"
#include "core/svg/xml/parser.h"
#include "core/svg/xml/reference.h"

namespace quarn::xml::detail {
namespace {

// Bytes after which decoding cannot copy the text as it stands.
constexpr bool needs_decoding_in_text(char c) { return c == '&' || c == '\r'; }
// In a value, tabs and line breaks must become spaces and '<' must be refused, so these bytes also
// end the fast path.
constexpr bool needs_decoding_in_value(char c) {
  return c == '&' || c == '<' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

// The text runs from pos_ to the next '<', or to the end of the source if there is none; pos_
// moves only after decoding succeeds.
bool Parser::parse_text() {
  const std::size_t start = pos_;
  std::size_t end = text_.find('<', pos_);
  if (end == std::string_view::npos) end = text_.size();
  TextRef value;
  if (!decode_text(start, end, value)) return false;
  const std::uint32_t node = add_node(NodeKind::Text, start);
  data_->nodes[node].end = static_cast<std::uint32_t>(end);
  data_->nodes[node].value = value;
  pos_ = end;
  return true;
}

// Expects pos_ at "<!--". The first "--" after the body must begin "-->"; with keep false the
// comment is still checked but adds no node.
bool Parser::parse_comment(bool keep) {
  const std::size_t start = pos_;
  const std::size_t body = pos_ + 4;
  const std::size_t dashes = text_.find("--", body);
  if (dashes == std::string_view::npos) return fail_at(start, "the comment is not closed");
  if (dashes + 2 >= text_.size() || text_[dashes + 2] != '>') {
    return fail_at(dashes, "'--' is not allowed inside a comment");
  }
  pos_ = dashes + 3;
  if (keep) {
    const std::uint32_t node = add_node(NodeKind::Comment, start);
    data_->nodes[node].end = static_cast<std::uint32_t>(pos_);
    data_->nodes[node].value = normalized_line_ends(body, dashes);
  }
  return true;
}

bool Parser::parse_cdata() {
  const std::size_t start = pos_;
  const std::size_t body = pos_ + 9;
  const std::size_t close = text_.find("]]>", body);
  if (close == std::string_view::npos) return fail_at(start, "the CDATA section is not closed");
  pos_ = close + 3;
  const std::uint32_t node = add_node(NodeKind::CData, start);
  data_->nodes[node].end = static_cast<std::uint32_t>(pos_);
  data_->nodes[node].value = normalized_line_ends(body, close);
  return true;
}

bool Parser::parse_processing_instruction(bool keep) {
  const std::size_t start = pos_;
  pos_ += 2;
  const std::size_t length = name_length(text_, pos_);
  if (length == 0) return fail_at(pos_, "expected the target of a processing instruction");
  const std::string_view target = text_.substr(pos_, length);
  // OR-ing 0x20 folds an ASCII upper-case letter to lower case, so "XmL" is refused just like
  // "xml".
  if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' &&
      (target[2] | 0x20) == 'l') {
    return fail_at(start, "the XML declaration is allowed only at the start of the text");
  }
  pos_ += length;
  const std::size_t close = text_.find("?>", pos_);
  if (close == std::string_view::npos) return fail_at(start, "the processing instruction is not closed");
  // Data after the target must follow a space, as in "<?t data?>"; "<?t?>" passes because close
  // equals pos_.
  if (close != pos_ && !is_xml_space(text_[pos_])) {
    return fail_at(pos_, "expected a space after the target {}", target);
  }
  skip_spaces();
  // The value never starts past the "?>", so "<?t   ?>" gets an empty value.
  const std::size_t content = std::min(pos_, close);
  pos_ = close + 2;
  if (keep) {
    const std::uint32_t node = add_node(NodeKind::ProcessingInstruction, start);
    data_->nodes[node].end = static_cast<std::uint32_t>(pos_);
    data_->nodes[node].name = {static_cast<std::uint32_t>(start + 2), static_cast<std::uint32_t>(length), 0};
    data_->nodes[node].value = normalized_line_ends(content, close);
  }
  return true;
}

// Text between markup: references resolved, line breaks normalised to "\n".
bool Parser::decode_text(std::size_t begin, std::size_t end, TextRef& out) {
  std::size_t pos = begin;
  // The fast path runs up to the first byte that changes the output; "]]>" is still refused here
  // because finding it needs no decoding.
  for (; pos < end && !needs_decoding_in_text(text_[pos]); ++pos) {
    if (text_[pos] == ']' && text_.substr(pos, 3) == "]]>") {
      return fail_at(pos, "']]>' is not allowed in text");
    }
  }
  if (pos == end) {
    out = {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin), false};
    return true;
  }
  // The clean prefix is copied first, then the rest is rebuilt byte by byte: "a\r\nb" gives the
  // run "a\nb" of length 3.
  out = begin_decoded(begin, pos);
  std::vector<char>& decoded = data_->decoded;
  while (pos < end) {
    const char c = text_[pos];
    if (c == '&') {
      std::size_t length;
      if (!append_reference(pos, EntityPlace::Content, length)) return false;
      pos += length;
    } else if (c == '\r') {
      decoded.push_back('\n');
      pos += text_.substr(pos, 2) == "\r\n" ? 2 : 1;
    } else if (c == ']' && text_.substr(pos, 3) == "]]>") {
      return fail_at(pos, "']]>' is not allowed in text");
    } else {
      decoded.push_back(c);
      ++pos;
    }
  }
  end_decoded(out);
  return true;
}

// An attribute value: references resolved, every tab and line break (a "\r\n" pair
// counting as one) turned into a space.
bool Parser::decode_attribute_value(std::size_t begin, std::size_t end, TextRef& out) {
  std::size_t pos = begin;
  while (pos < end && !needs_decoding_in_value(text_[pos])) ++pos;
  if (pos == end) {
    out = {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin), false};
    return true;
  }
  out = begin_decoded(begin, pos);
  std::vector<char>& decoded = data_->decoded;
  while (pos < end) {
    const char c = text_[pos];
    if (c == '<') return fail_at(pos, "'<' is not allowed in an attribute value");
    if (c == '&') {
      std::size_t length;
      if (!append_reference(pos, EntityPlace::AttributeValue, length)) return false;
      pos += length;
    } else if (is_xml_space(c)) {
      // Every whitespace byte becomes one space, and a \r\n pair is consumed whole, so "a\r\nb"
      // decodes to "a b".
      decoded.push_back(' ');
      pos += text_.substr(pos, 2) == "\r\n" ? 2 : 1;
    } else {
      decoded.push_back(c);
      ++pos;
    }
  }
  end_decoded(out);
  return true;
}

// Writes the reference at pos into data_->decoded: a character reference as UTF-8, an entity
// through entities_ with its place. On success, length is the number of bytes the reference spans
// in the source, 5 for "&amp;". On failure, length stays unset and the position-less message is
// reported at pos.
bool Parser::append_reference(std::size_t pos, EntityPlace place, std::size_t& length) {
  Result<Reference> reference = read_reference(text_, pos);
  if (!reference.ok()) return fail_at(pos, reference.error().message);
  if (reference->kind == Reference::Kind::Character) {
    append_utf8(data_->decoded, reference->code_point);
  } else if (Status status = entities_.expand(reference->name, place, data_->decoded); !status.ok()) {
    return fail_at(pos, status.error().message);
  }
  length = reference->length;
  return true;
}

// Returns the source slice when it holds no \r; otherwise begin_decoded(begin, begin) copies
// nothing and only marks where the rebuilt run starts.
TextRef Parser::normalized_line_ends(std::size_t begin, std::size_t end) {
  const std::string_view raw = text_.substr(begin, end - begin);
  if (raw.find('\r') == std::string_view::npos) {
    return {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(raw.size()), false};
  }
  TextRef out = begin_decoded(begin, begin);
  for (std::size_t pos = 0; pos < raw.size(); ++pos) {
    // A \r before \n is dropped and the \n is copied on the next pass, while a lone \r becomes \n:
    // "a\r\rb\r\n" gives "a\n\nb\n".
    if (raw[pos] != '\r') {
      data_->decoded.push_back(raw[pos]);
    } else if (pos + 1 == raw.size() || raw[pos + 1] != '\n') {
      data_->decoded.push_back('\n');
    }
  }
  end_decoded(out);
  return out;
}

// Starts a decoded text with the bytes [begin, end) of the source, which need no decoding.
TextRef Parser::begin_decoded(std::size_t begin, std::size_t end) {
  std::vector<char>& decoded = data_->decoded;
  // The offset is the buffer size before the copy, so the run starts with these source bytes; its
  // length stays 0 until end_decoded.
  TextRef ref{static_cast<std::uint32_t>(decoded.size()), 0, true};
  decoded.insert(decoded.end(), text_.begin() + begin, text_.begin() + end);
  return ref;
}

void Parser::end_decoded(TextRef& ref) {
  ref.length = static_cast<std::uint32_t>(data_->decoded.size() - ref.offset);
}

}  // namespace quarn::xml::detail
