// Rasterising every frame of every frame set of the built-in face, as the glyph
// renderers do once per preparation: at the clock size of a 1920x1080 screen (the face
// fitted into the box of its default size, 90 percent) and at a third of that scale.

#include "base/numeric.h"
#include "bench/support/builtin_face.h"
#include "core/svg/raster/fit.h"
#include "core/svg/raster/rasterize.h"
#include "core/svg/id_pattern.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t screen_width = 1920;
constexpr std::uint32_t screen_height = 1080;
constexpr float default_size = 0.9f;

// The face as the renderer draws its frames from: cropped to its bounds, parsed once;
// with the frame ids of every set its sprites use.
struct Face {
  quarn::raster::Drawing drawing;
  std::vector<std::string> frame_ids;
};

std::vector<std::string> frame_ids(const quarn::raster::Drawing& drawing, const quarn::ClockMetadata& metadata) {
  std::vector<std::string> prefixes;
  for (const quarn::ClockElement& element : metadata.elements) {
    const auto* sprite = element.transform.sprite();
    if (sprite && std::ranges::count(prefixes, sprite->frames) == 0) prefixes.push_back(sprite->frames);
  }
  std::vector<std::string> ids;
  for (const std::string& prefix : prefixes) {
    for (unsigned i = 0; drawing.find(quarn::svg::frame_id(prefix, i)); ++i) {
      ids.push_back(quarn::svg::frame_id(prefix, i));
    }
  }
  return ids;
}

quarn::Result<Face> load_face() {
  auto face = quarn::bench_support::cropped_builtin_face();
  if (!face.ok()) return quarn::forward_error(std::move(face));
  auto drawing = quarn::raster::parse_drawing(face->text);
  if (!drawing.ok()) return quarn::forward_error(std::move(drawing));
  std::vector<std::string> ids = frame_ids(*drawing, face->metadata);
  return Face{std::move(*drawing), std::move(ids)};
}

// The glyph scale on a 1920x1080 screen: the face fitted into the box of 90 percent.
float screen_scale(const quarn::raster::Drawing& drawing) {
  const auto box = [](std::uint32_t side) {
    return quarn::rounded_cast<std::uint32_t>(static_cast<float>(side) * default_size);
  };
  return quarn::raster::fit_scale(drawing.size(), box(screen_width), box(screen_height));
}

void RasterizeEveryFrame(benchmark::State& state, float divisor) {
  static const quarn::Result<Face> face = load_face();
  if (!face.ok()) {
    state.SkipWithError(face.error().message.c_str());
    return;
  }
  const float scale = screen_scale(face->drawing) / divisor;
  for (auto _ : state) {
    for (const std::string& id : face->frame_ids) {
      auto frame = quarn::raster::rasterize_element_trimmed(face->drawing, id, scale);
      if (!frame.ok()) {
        state.SkipWithError(frame.error().message.c_str());
        return;
      }
      benchmark::DoNotOptimize(frame);
    }
  }
  state.counters["frames"] = static_cast<double>(face->frame_ids.size());
  state.SetLabel(fmt::format("{:.3f} px a unit", scale));
}
BENCHMARK_CAPTURE(RasterizeEveryFrame, screen_1920x1080, 1.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RasterizeEveryFrame, third, 3.0f)->Unit(benchmark::kMillisecond);

}  // namespace
