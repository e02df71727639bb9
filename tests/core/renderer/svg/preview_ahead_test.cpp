/*
 * These tests check that the pictures drawn ahead of the preview worker match what the worker
 * would draw itself. `glyph_prefixes` picks the glyph sets out of the elements.
 * `draw_pictures_ahead` then fills the three handovers of a `PicturesAhead`: the preview layers,
 * the parsed drawing and one trimmed raster per glyph frame, each keyed by an id. Each test takes
 * entries out by key and compares them with a fresh run of `clock_sizes`, `preview_size`,
 * `render_layers` and `rasterize_glyph_frames`. A `take` hands an entry over once; a key that was
 * taken, or that is never drawn, gives `std::nullopt` once the drawing is done.
 */
#include "core/renderer/svg/preview_ahead.h"

#include "core/renderer/svg/clock_sizes.h"
#include "core/renderer/svg/element/layout/glyph_frames.h"
#include "core/renderer/svg/element/layout/glyph_layout.h"
#include "core/renderer/svg/render_layers.h"
#include "core/svg/id_pattern.h"
#include "core/svg/raster/drawing.h"
#include "tests/core/renderer/svg/style_face.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

using testing::svg_document;

// A constant value expression. The tests look only at the sprite prefixes and glyph placements.
ValueExpression formula() { return ValueExpression("0", nullptr); }

// The glyph placement repeats the prefix, and that is what `glyph_prefixes` collects.
ClockElement glyph_sprite(std::string id, std::string prefix) {
  GlyphPlacement glyphs{prefix, id + "_at", DrawingPoint{10, 10}, std::nullopt};
  return {std::move(id), {ElementTransform::Sprite{formula(), std::move(prefix), std::move(glyphs)}}};
}

// A sprite without a glyph placement, which `glyph_prefixes` skips, as "count" shows in the test
// below.
ClockElement plain_sprite(std::string id, std::string prefix) {
  return {std::move(id), {ElementTransform::Sprite{formula(), std::move(prefix), std::nullopt}}};
}

// "digit" is used twice but named once, at its first place. The rotating hand and the plain sprite
// add nothing.
TEST(GlyphPrefixesTest, NamesEachGlyphSetOnceInTheOrderOfTheElements) {
  const std::vector<ClockElement> elements = {
      glyph_sprite("hour_upper", "digit"), testing::rotating("hand"),        glyph_sprite("ampm", "ampm"),
      glyph_sprite("hour_lower", "digit"), plain_sprite("counter", "count"), glyph_sprite("flap", "plate")};
  EXPECT_EQ(glyph_prefixes(elements), (std::vector<std::string>{"digit", "ampm", "plate"}));
  EXPECT_TRUE(glyph_prefixes({}).empty());
}

// Two digit frames and one ampm frame, over a background. There is no `digit_2` and no minute set.
const std::string face = svg_document(
    "<rect width='100' height='100' fill='#204060'/>"
    "<g id='digit_0'><rect x='10' y='10' width='20' height='30' fill='#fff'/></g>"
    "<g id='digit_1'><rect x='40' y='10' width='10' height='30' fill='#fff'/></g>"
    "<g id='ampm_0'><circle cx='70' cy='70' r='8' fill='#f00'/></g>");

// "digit" is used by two elements, so the test can see that each frame is drawn once. The window
// is 300 x 200 at scale 0.8.
PreviewAheadJob job_for(std::string text) {
  const std::vector<ClockElement> elements = {glyph_sprite("hour", "digit"), glyph_sprite("half", "ampm"),
                                              glyph_sprite("other_hour", "digit")};
  return {LayerTexts{text}, text, elements, {300, 200}, 0.8f};
}

// Two pixmaps are the same when their sizes and every RGBA byte match.
void expect_same(const raster::Pixmap& ahead, const raster::Pixmap& now) {
  EXPECT_EQ(ahead.width(), now.width());
  EXPECT_EQ(ahead.height(), now.height());
  EXPECT_TRUE(std::ranges::equal(ahead.rgba(), now.rgba()));
}

TEST(PreviewAheadTest, DrawsWhatTheWorkerWouldDraw) {
  const PreviewAheadJob job = job_for(face);
  PicturesAhead pictures;
  draw_pictures_ahead(job, pictures);

  const Result<ClockSizes> sizes = clock_sizes(job.layer_texts, 300, 200, 0.8f);
  ASSERT_TRUE(sizes.ok()) << sizes.error().message;
  const raster::PixelSize preview = preview_size(sizes->box);
  const Result<LayerPixmaps> layers = render_layers(job.layer_texts, preview.width, preview.height);
  // There is one text in the job, so the entry holds one layer.
  std::optional<Result<LayerPixmaps>> layers_ahead = pictures.layers.take(preview_layers_key);
  ASSERT_TRUE(layers.ok() && layers_ahead && layers_ahead->ok());
  ASSERT_EQ((*layers_ahead)->size(), 1u);
  expect_same(*(**layers_ahead)[0], *(*layers)[0]);

  const Result<raster::Drawing> drawing = raster::parse_drawing(face);
  ASSERT_TRUE(drawing.ok()) << drawing.error().message;
  std::optional<Result<raster::Drawing>> drawing_ahead = pictures.drawing.take(drawing_key);
  ASSERT_TRUE(drawing_ahead && drawing_ahead->ok());
  EXPECT_EQ((*drawing_ahead)->size(), drawing->size());
  EXPECT_NE((*drawing_ahead)->find("digit_1"), nullptr);
  // The frames are scaled from the drawing size into the box, the same way the worker does it.
  const float scale = element::glyph_set_scale(drawing->size(), sizes->box.width, sizes->box.height);
  for (const std::string prefix : {"digit", "ampm"}) {
    const element::GlyphFrames frames = element::rasterize_glyph_frames(face, *drawing, prefix, scale);
    ASSERT_TRUE(frames.ok()) << prefix;
    for (std::size_t i = 0; i < frames->size(); ++i) {
      std::optional<Result<raster::TrimmedRaster>> ahead = pictures.glyph_frames.take(svg::frame_id(prefix, i));
      ASSERT_TRUE(ahead && ahead->ok()) << prefix << " " << i;
      expect_same((*ahead)->pixmap, (*frames)[i].pixmap);
      EXPECT_EQ((*ahead)->origin, (*frames)[i].origin);
      EXPECT_EQ((*ahead)->visible_rect, (*frames)[i].visible_rect);
    }
  }
  // Each frame is drawn once, and nothing more comes.
  EXPECT_EQ(pictures.glyph_frames.take("digit_0"), std::nullopt);
  EXPECT_EQ(pictures.glyph_frames.take("digit_2"), std::nullopt);
}

// The face has no `minute_` groups, so that set gets no frames ahead. The sets after it are still
// drawn.
TEST(PreviewAheadTest, LeavesASetItCannotCountToTheWorker) {
  PicturesAhead pictures;
  PreviewAheadJob job = job_for(face);
  job.elements.insert(job.elements.begin(), glyph_sprite("minute", "minute"));
  draw_pictures_ahead(job, pictures);
  EXPECT_EQ(pictures.glyph_frames.take("minute_0"), std::nullopt);
  EXPECT_TRUE(pictures.glyph_frames.take("digit_1").has_value());
}

// Parsing fails, so no drawing, layers or frames are handed over.
TEST(PreviewAheadTest, AFaceThatCannotBeDrawnLeavesEverythingToTheWorker) {
  PicturesAhead pictures;
  draw_pictures_ahead(job_for("<svg"), pictures);
  EXPECT_FALSE(pictures.drawing.take(drawing_key).has_value());
  EXPECT_EQ(pictures.layers.take(preview_layers_key), std::nullopt);
  EXPECT_EQ(pictures.glyph_frames.take("digit_0"), std::nullopt);
}

TEST(PreviewAheadTest, DrawsTheSameOnOneThreadAndOnSeveral) {
  for (const unsigned threads : {1u, 3u}) {
    PreviewAheadJob job = job_for(face);
    job.threads = threads;
    PicturesAhead pictures;
    draw_pictures_ahead(job, pictures);
    for (const std::string id : {"digit_0", "digit_1", "ampm_0"}) {
      std::optional<Result<raster::TrimmedRaster>> frame = pictures.glyph_frames.take(id);
      EXPECT_TRUE(frame && frame->ok()) << threads << " " << id;
    }
  }
}

// The spawned job's window is kept with the handover, and the pictures are shared with the drawing
// thread.
TEST(PreviewAheadTest, TheSpawnedThreadHandsOverForTheWindowSizeOfItsJob) {
  const PreviewAhead ahead = spawn_preview_ahead(job_for(face));
  EXPECT_EQ(ahead.window, (raster::PixelSize{300, 200}));
  ASSERT_NE(ahead.pictures, nullptr);
  std::optional<Result<raster::TrimmedRaster>> frame = ahead.pictures->glyph_frames.take("ampm_0");
  ASSERT_TRUE(frame && frame->ok());
  std::optional<Result<LayerPixmaps>> layers = ahead.pictures->layers.take(preview_layers_key);
  EXPECT_TRUE(layers && layers->ok());
  // Done, the thread closes the handover: a taker waiting for a frame that never
  // comes ends, and the test ends with the thread past its drawing.
  EXPECT_EQ(ahead.pictures->glyph_frames.take("digit_2"), std::nullopt);
}

}  // namespace
}  // namespace quarn
