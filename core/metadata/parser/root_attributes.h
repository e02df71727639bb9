#pragma once
// The attributes of the face's first vantrel element: the clock's size and the part of
// the drawing that is shown, with the colour the window is cleared to.

#include "core/metadata/formula/value_expression.h"
#include "core/settings/rgb.h"
#include "core/settings/settings.h"
#include "core/svg/bounds_rect.h"
#include "core/svg/xml/document.h"

#include <optional>
#include <string>
#include <vector>

namespace quarn::parser_detail {

struct RootAttributes {
  std::optional<ValueExpression> size;
  std::optional<Rgb> background;
  std::optional<svg::BoundsRect> bounds;
};

// Reads "size" and "bounds" of `root` (none without a root) and the background: the
// face option "backgroundcolor" when it is a colour, else the user's setting. Faults
// are appended to `errors`, each as "size: ..." or "bounds: ...".
RootAttributes read_root_attributes(const xml::Document& document, std::optional<xml::Node> root,
                                    const Settings& options, const Settings& settings,
                                    std::vector<std::string>& errors);

}  // namespace quarn::parser_detail
