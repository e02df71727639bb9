/*
 * Builds one Parser per call and returns the Result of its run.
 */
#include "core/svg/xml/parse.h"

#include "core/svg/xml/parser.h"

namespace quarn::xml {

Result<Document> parse(std::string_view text) { return detail::Parser(text).run(); }

}  // namespace quarn::xml
