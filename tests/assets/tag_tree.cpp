/*
 * Reads a small XML-like text into a flat vector of Tag records, each with its kind, name,
 * attributes, comment text, parent index and child indices. Reader walks the text once.
 * Declarations and comments become leaf tags. A start tag is added under the innermost open
 * element and pushed on open_ unless it closes itself, and an end tag must match and pop that
 * element. Indices rather than pointers link the tags, so growing tags_ breaks no link, and any
 * text between tags other than whitespace is an error.
 */
#include "tests/assets/tag_tree.h"

namespace quarn::testing {
namespace {

bool is_space(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

Result<std::string> unescaped(std::string_view value) {
  // Only these five entities are known, and any other "&" fails, numeric references included.
  // "a&amp;b" gives "a&b".
  static constexpr std::pair<std::string_view, char> entities[] = {
      {"&quot;", '"'}, {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&apos;", '\''}};
  std::string result;
  for (std::size_t i = 0; i < value.size();) {
    if (value[i] != '&') {
      result += value[i++];
      continue;
    }
    bool known = false;
    for (auto [entity, character] : entities) {
      if (value.substr(i, entity.size()) == entity) {
        result += character;
        i += entity.size();
        known = true;
        break;
      }
    }
    if (!known) return fail("unknown entity in {}", value);
  }
  return result;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  Result<std::vector<Tag>> read() {
    // The comma runs skip_space before every bounds check, so trailing whitespace ends the loop.
    while (skip_space(), pos_ < text_.size()) {
      if (text_[pos_] != '<') return fail("text outside a tag at byte {}", pos_);
      Status step = read_markup();
      if (!step) return forward_error(std::move(step));
    }
    if (!open_.empty()) return fail("<{}> is not closed", tags_[open_.back()].name);
    return std::move(tags_);
  }

 private:
  void skip_space() {
    while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
  }

  Status read_markup() {
    if (text_.substr(pos_, 2) == "<?") return read_until(Tag::Kind::Declaration, "?>");
    if (text_.substr(pos_, 4) == "<!--") return read_until(Tag::Kind::Comment, "-->");
    if (text_.substr(pos_, 2) == "</") return read_end_tag();
    return read_start_tag();
  }

  Status read_until(Tag::Kind kind, std::string_view end) {
    std::size_t stop = text_.find(end, pos_);
    if (stop == std::string_view::npos) return fail("unclosed markup at byte {}", pos_);
    Tag tag;
    tag.kind = kind;
    // A comment's text lies between "<!--" and "-->"; a declaration keeps no text.
    if (kind == Tag::Kind::Comment) tag.text = std::string(text_.substr(pos_ + 4, stop - pos_ - 4));
    add(std::move(tag));
    pos_ = stop + end.size();
    return {};
  }

  Status read_end_tag() {
    std::size_t stop = text_.find('>', pos_);
    if (stop == std::string_view::npos) return fail("unclosed end tag at byte {}", pos_);
    // The name is everything up to ">", so "</a >" does not match an open "a".
    std::string_view name = text_.substr(pos_ + 2, stop - pos_ - 2);
    if (open_.empty() || tags_[open_.back()].name != name) return fail("unexpected </{}>", name);
    open_.pop_back();
    pos_ = stop + 1;
    return {};
  }

  Status read_start_tag() {
    ++pos_;
    Tag tag;
    tag.name = std::string(read_name());
    if (tag.name.empty()) return fail("a tag without a name at byte {}", pos_);
    while (skip_space(), pos_ < text_.size() && text_[pos_] != '>' && text_[pos_] != '/') {
      std::string name(read_name());
      // The value must follow "=" directly in double quotes: a="x" is read, but a = "x" and a='x'
      // fail.
      if (name.empty() || text_.substr(pos_, 2) != "=\"") return fail("bad attribute at byte {}", pos_);
      std::size_t close = text_.find('"', pos_ + 2);
      if (close == std::string_view::npos) return fail("unclosed attribute at byte {}", pos_);
      auto value = unescaped(text_.substr(pos_ + 2, close - pos_ - 2));
      if (!value) return forward_error(std::move(value));
      tag.attributes.emplace_back(std::move(name), std::move(*value));
      pos_ = close + 1;
    }
    // A "/" that is not part of "/>" ends the attributes and then fails as an unclosed tag.
    bool empty = text_.substr(pos_, 2) == "/>";
    if (!empty && text_.substr(pos_, 1) != ">") return fail("unclosed tag <{}>", tag.name);
    pos_ += empty ? 2 : 1;
    int index = add(std::move(tag));
    if (!empty) open_.push_back(index);
    return {};
  }

  std::string_view read_name() {
    std::size_t start = pos_;
    while (pos_ < text_.size() && !is_space(text_[pos_]) && text_[pos_] != '>' && text_[pos_] != '/' &&
           text_[pos_] != '=') {
      ++pos_;
    }
    return text_.substr(start, pos_ - start);
  }

  int add(Tag tag) {
    int index = static_cast<int>(tags_.size());
    // The parent is the innermost open element, already in tags_, or -1 at top level.
    tag.parent = open_.empty() ? -1 : open_.back();
    if (tag.parent >= 0) tags_[tag.parent].children.push_back(index);
    tags_.push_back(std::move(tag));
    return index;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<Tag> tags_;
  std::vector<int> open_;
};

}  // namespace

std::optional<std::string_view> Tag::attribute(std::string_view attribute_name) const {
  // When an attribute name repeats, the first one wins.
  for (const auto& [name, value] : attributes) {
    if (name == attribute_name) return value;
  }
  return std::nullopt;
}

std::string_view Tag::operator[](std::string_view attribute_name) const {
  // A missing attribute and an empty one both give an empty view.
  return attribute(attribute_name).value_or(std::string_view{});
}

Result<std::vector<Tag>> read_tag_tree(std::string_view text) { return Reader(text).read(); }

}  // namespace quarn::testing
