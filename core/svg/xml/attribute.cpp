/*
 * Gives an attribute handle its data by looking up its record in the document's flat attribute
 * array. Every accessor rereads that record through the stored DocumentData pointer, and the raw
 * value is a slice of the document's source text.
 */
#include "core/svg/xml/attribute.h"

#include "core/svg/xml/namespaces.h"
#include "core/svg/xml/node.h"
#include "core/svg/xml/records.h"

namespace quarn::xml {

Attribute::Attribute(const detail::DocumentData* data, std::size_t index)
    : data_(data), index_(static_cast<std::uint32_t>(index)) {}

const detail::AttributeRecord& Attribute::record() const { return data_->attributes[index_]; }

Node Attribute::element() const { return Node(data_, record().element); }

std::string_view Attribute::local_name() const { return data_->local_name(record().name); }

std::string_view Attribute::prefix() const { return data_->prefix(record().name); }

std::string_view Attribute::qualified_name() const {
  return data_->qualified_name(record().name);
}

std::string_view Attribute::namespace_uri() const {
  return data_->namespaces[record().namespace_id];
}

// This is decided by the namespace name the parser assigned to the attribute rather than by its
// written prefix.
bool Attribute::is_namespace_declaration() const { return namespace_uri() == namespaces::xmlns; }

std::string_view Attribute::value() const { return data_->text(record().value); }

std::string_view Attribute::raw_value() const {
  // value_end is exclusive, so the length is end minus start: for a value_start of 4 and a
  // value_end of 6, the view holds 2 bytes.
  return data_->source.substr(record().value_start, record().value_end - record().value_start);
}

ByteRange Attribute::range() const { return {record().start, record().end}; }

ByteRange Attribute::value_range() const { return {record().value_start, record().value_end}; }

}  // namespace quarn::xml
