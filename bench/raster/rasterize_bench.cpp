// Rasterising a face of a few hundred groups: parsing it, drawing it whole, and drawing
// its groups one by one as the element renderers do.

#include <benchmark/benchmark.h>

#include <string>

#include "core/svg/raster/rasterize.h"

namespace {

constexpr int group_count = 300;

std::string group_id(int group) { return "frame_" + std::to_string(group); }

// A 1000 by 400 drawing: a metadata block naming every tenth group (so that the ids
// are shared as in real faces), gradients, and groups of filled and stroked shapes
// with a half-transparent mark, spread over the page or, as frame sets are, below it.
std::string face(bool below_page = false) {
  std::string text =
      "<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='400' viewBox='0 0 1000 400'>"
      "<metadata><face>";
  for (int group = 0; group < group_count; group += 10) text += "<rotate id='" + group_id(group) + "'/>";
  text += "</face></metadata><defs>";
  for (int i = 0; i < 8; ++i) {
    text += "<linearGradient id='shade" + std::to_string(i) +
            "' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#445'/>"
            "<stop offset='1' stop-color='#112' stop-opacity='0.8'/></linearGradient>";
  }
  text += "</defs><rect width='1000' height='400' fill='#202020'/>";
  for (int group = 0; group < group_count; ++group) {
    const int x = 20 + (group % 30) * 32;
    const int y = 20 + (group / 30) * 38 + (below_page ? 1200 : 0);
    text += "<g id='" + group_id(group) + "' transform='translate(" + std::to_string(x) + " " +
            std::to_string(y) + ")'>"
            "<rect width='28' height='34' rx='3' fill='url(#shade" + std::to_string(group % 8) + ")'/>"
            "<path d='M4 17 C 8 4, 20 4, 24 17 S 16 30, 4 17 Z' fill='#e8e0c8' stroke='#000' stroke-width='0.8'/>"
            "<circle cx='14' cy='17' r='2' fill='#c03030'/><rect x='0' y='16.5' width='28' height='1' fill='#000' "
            "opacity='0.6'/></g>";
  }
  return text + "</svg>";
}

void BM_ParseDrawing(benchmark::State& state) {
  const std::string text = face();
  for (auto _ : state) {
    quarn::Result<quarn::raster::Drawing> drawing = quarn::raster::parse_drawing(text);
    if (!drawing.ok()) state.SkipWithError(drawing.error().message.c_str());
    benchmark::DoNotOptimize(drawing);
  }
  state.SetLabel(std::to_string(text.size() / 1024) + " KB");
}
BENCHMARK(BM_ParseDrawing)->Unit(benchmark::kMillisecond);

void BM_RasterizeWhole(benchmark::State& state) {
  const std::string text = face();
  for (auto _ : state) {
    quarn::Result<quarn::raster::Pixmap> pixmap = quarn::raster::rasterize_fit(text, 1920, 1080);
    if (!pixmap.ok()) state.SkipWithError(pixmap.error().message.c_str());
    benchmark::DoNotOptimize(pixmap);
  }
}
BENCHMARK(BM_RasterizeWhole)->Unit(benchmark::kMillisecond);

// Every group trimmed to its own box at the scale of a full HD screen, on one parsed
// drawing; the argument puts the groups below the page.
void BM_RasterizeGroupByGroup(benchmark::State& state) {
  const std::string text = face(state.range(0) != 0);
  quarn::Result<quarn::raster::Drawing> drawing = quarn::raster::parse_drawing(text);
  if (!drawing.ok()) {
    state.SkipWithError(drawing.error().message.c_str());
    return;
  }
  for (auto _ : state) {
    for (int group = 0; group < group_count; ++group) {
      quarn::Result<quarn::raster::TrimmedRaster> raster =
          quarn::raster::rasterize_element_trimmed(*drawing, group_id(group), 1.92f);
      if (!raster.ok()) state.SkipWithError(raster.error().message.c_str());
      benchmark::DoNotOptimize(raster);
    }
  }
  state.counters["groups"] = group_count;
}
BENCHMARK(BM_RasterizeGroupByGroup)->ArgName("below_page")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One group in its place in the whole drawing's box, as a turning group is drawn.
void BM_RasterizeOneGroupInPlace(benchmark::State& state) {
  const std::string text = face();
  quarn::Result<quarn::raster::Drawing> drawing = quarn::raster::parse_drawing(text);
  if (!drawing.ok()) {
    state.SkipWithError(drawing.error().message.c_str());
    return;
  }
  for (auto _ : state) {
    quarn::Result<quarn::raster::Pixmap> pixmap =
        quarn::raster::rasterize_element_in_place(*drawing, group_id(150), 1920, 1080);
    if (!pixmap.ok()) state.SkipWithError(pixmap.error().message.c_str());
    benchmark::DoNotOptimize(pixmap);
  }
}
BENCHMARK(BM_RasterizeOneGroupInPlace)->Unit(benchmark::kMillisecond);

}  // namespace
