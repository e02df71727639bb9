#pragma once

#include <cstdint>

namespace quarn::xml {

enum class NodeKind : std::uint8_t {
  Document,               // the whole text; always node 0
  Element,                // "<name ...>...</name>" or "<name .../>"
  Text,                   // character data between markup, references resolved
  CData,                  // "<![CDATA[...]]>"
  Comment,                // "<!--...-->"
  ProcessingInstruction,  // "<?target ...?>" (the XML declaration is not a node)
  Doctype,                // "<!DOCTYPE ...>" with its internal subset
};

}  // namespace quarn::xml
