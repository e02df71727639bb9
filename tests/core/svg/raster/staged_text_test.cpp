/*
 * Checks staged_text, which cuts one element out of a parsed DrawingSource into an SVG text framed
 * on a given rectangle. The output keeps the element, its ancestors, the styles and whatever it
 * refers to, and drops unrelated siblings and definitions.
 */
#include "core/svg/raster/staged_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quarn::raster {
namespace {

// The parsed source lives in a static so that the returned reference outlives the call. Each call
// replaces it, so a reference from an earlier call no longer points at a live source.
const DrawingSource& source_of(std::string text) {
  static std::unique_ptr<const DrawingSource> source;
  Result<std::unique_ptr<const DrawingSource>> parsed = DrawingSource::parse(std::move(text));
  EXPECT_TRUE(parsed.ok()) << parsed.error().message;
  source = std::move(parsed).value();
  return *source;
}

TEST(StagedTextTest, KeepsTheElementItsAncestorsStylesAndWhatItRefersTo) {
  const DrawingSource& source = source_of(
      "<?xml version='1.0'?>\n"
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='100%' "
      "x='3' height='50' viewBox='0 0 200 50'>"
      "<style>.mark { fill: url( '#shade' ) }</style>"
      "<defs><linearGradient id='base'><stop/></linearGradient>"
      "<linearGradient id='used' xlink:href='#base'/><linearGradient id='shade'/>"
      "<linearGradient id='unused'/><path id='outline'/><clipPath id='clip'><rect/></clipPath></defs>"
      "<rect id='back' fill='url(#unused)'/>"
      "<g id='frames' transform='translate(0 900)'><g id='other'><use href='#outline'/></g>"
      "<g id='frame' style='clip-path:url(#clip)'><rect fill='url(#used)'/><use xlink:href='#outline'/></g></g>"
      "<!-- end --></svg>");
  const std::size_t frame = source.ids().find("frame")->index();
  // The rectangle from 10, 880 to 60.5, 920 becomes a wrapper 50.5 wide and 40 high with that
  // viewBox. The inner root takes the 200 by 50 size and visible overflow in place of its own
  // width, x and height. 'base' stays through the href of 'used', and 'shade' through the style.
  // 'unused', 'back' and 'other' are dropped, even though 'other' uses the kept path.
  EXPECT_EQ(staged_text(source, frame, {200, 50}, {10, 880, 60.5f, 920}),
            "<?xml version='1.0'?>\n"
            "<quarn-stage:svg xmlns:quarn-stage=\"http://www.w3.org/2000/svg\" width=\"50.5\" height=\"40\" "
            "viewBox=\"10 880 50.5 40\">"
            "<svg width=\"200\" height=\"50\" overflow=\"visible\" xmlns='http://www.w3.org/2000/svg' "
            "xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='0 0 200 50'>"
            "<style>.mark { fill: url( '#shade' ) }</style>"
            "<defs><linearGradient id='base'><stop/></linearGradient>"
            "<linearGradient id='used' xlink:href='#base'/><linearGradient id='shade'/>"
            "<path id='outline'/><clipPath id='clip'><rect/></clipPath></defs>"
            "<g id='frames' transform='translate(0 900)'>"
            "<g id='frame' style='clip-path:url(#clip)'><rect fill='url(#used)'/><use xlink:href='#outline'/></g></g>"
            "<!-- end --></svg></quarn-stage:svg>");
}

}  // namespace
}  // namespace quarn::raster
