/*
 * Checks the shared font database built on fontconfig and how text finds its fonts. The database
 * is made once, and generic family names are substituted with named families first. A handle
 * attaches fonts only when its text mentions text elements, and text set in the system fonts
 * covers a visible area. Two helpers query fontconfig directly with the database's configuration.
 */
#include "core/svg/raster/font_database.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/svg/raster/rasterize.h"
#include "tests/core/svg/raster/raster_test_support.h"
#include "tests/core/svg/raster/text_library_leaks.h"

namespace quarn::raster {
namespace {

using testing::parsed;
using testing::svg;

// The first family fontconfig tries for `family`.
std::string first_family(FcConfig* config, const char* family) {
  // Only the configuration's substitution rules are applied. Position 0 of the family list is
  // therefore the first name fontconfig would try, whether or not such a font is installed.
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcChar8* first = nullptr;
  std::string result = FcPatternGetString(pattern, FC_FAMILY, 0, &first) == FcResultMatch
                           ? reinterpret_cast<const char*>(first) : "(none)";
  FcPatternDestroy(pattern);
  return result;
}

// The family of the installed font fontconfig picks for `family`.
std::string matched_family(FcConfig* config, const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  // Unlike first_family, this also fills in defaults and matches the pattern against installed
  // fonts, so the name is that of a real face. "(none)" marks a failed match.
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* name = nullptr;
  std::string matched = match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch
                            ? reinterpret_cast<const char*>(name) : "(none)";
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return matched;
}

TEST(SystemFontsTest, PutsTheNamedFamiliesFirstForTheGenericNames) {
  // Two calls give the same shared pointer, and its configuration is the one fontconfig currently
  // uses.
  const std::shared_ptr<const FontDatabase> fonts = system_fonts();
  EXPECT_EQ(system_fonts(), fonts);
  EXPECT_GT(fonts->face_count(), 0u);
  EXPECT_EQ(FcConfigGetCurrent(), fonts->config());
  struct Case {
    const char* generic;
    std::string_view family;
  };
  for (const Case& c : std::to_array<Case>({{"serif", "Times New Roman"},
                                            {"sans-serif", "Arial"},
                                            {"cursive", "Comic Sans MS"},
                                            {"fantasy", "Impact"},
                                            {"monospace", "Courier New"}})) {
    EXPECT_EQ(first_family(fonts->config(), c.generic), c.family);
  }
  // The system's metric twins of the named families (fonts-liberation) apply to them.
  EXPECT_EQ(matched_family(fonts->config(), "serif"), "Liberation Serif");
  EXPECT_EQ(matched_family(fonts->config(), "sans-serif"), "Liberation Sans");
  EXPECT_EQ(matched_family(fonts->config(), "monospace"), "Liberation Mono");
}

TEST(SystemFontsTest, AttachesFontsOnlyToTextsWithText) {
  struct Case {
    std::string_view body;
    bool fonts;
  };
  // The check looks at the text, not at a parsed tree, so a tspan inside a comment still counts,
  // as does an empty textPath inside a group.
  for (const Case& c : std::to_array<Case>({{"<rect width='5' height='5'/>", false},
                                            {"<text>a</text>", true},
                                            {"<!-- <tspan -->", true},
                                            {"<g><textPath/></g>", true}})) {
    Result<SvgHandle> handle = SvgHandle::load(svg(c.body));
    ASSERT_TRUE(handle.ok()) << handle.error().message;
    EXPECT_EQ(handle->has_fonts(), c.fonts) << c.body;
  }
}

TEST(SystemFontsTest, SetsTextInTheSystemFonts) {
  const Drawing drawing =
      parsed(svg("<g id='label'><text x='10' y='50' font-family='serif' font-size='30'>Hello</text></g>"));
  // At factor 1, five letters of size 30 must span more than 40 by 15, so an empty or tiny visible
  // rectangle fails.
  Result<TrimmedRaster> label = rasterize_element_trimmed(drawing, "label", 1);
  ASSERT_TRUE(label.ok()) << label.error().message;
  EXPECT_GT(label->visible_rect.right - label->visible_rect.left, 40);
  EXPECT_GT(label->visible_rect.bottom - label->visible_rect.top, 15);
}

}  // namespace
}  // namespace quarn::raster
