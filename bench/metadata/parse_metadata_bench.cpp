// Parsing the built-in face's metadata at start-up: the whole parse, and the parse
// with a marker layout that costs nothing, which leaves the work of the parser itself.

#include "assets/builtin_face.h"
#include "core/metadata/parser/parse_metadata.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"

#include <benchmark/benchmark.h>

namespace {

quarn::Settings default_settings() {
  return quarn::resolve_auto_time_format(quarn::fill_default_settings({}, quarn::builtin_settings()),
                                         [] { return quarn::TimeFormat::Hours24; });
}

// Every marker at the origin of a drawing of 1000 by 400 pixels.
class FlatDrawing final : public quarn::MarkerDrawing {
 public:
  float width() const override { return 1000; }
  float height() const override { return 400; }
  std::optional<quarn::MarkerBox> bounding_box(std::string_view) const override { return quarn::MarkerBox{}; }
};

void ParseBuiltinFace(benchmark::State& state) {
  const quarn::Settings settings = default_settings();
  for (auto _ : state) {
    auto metadata = quarn::parse_metadata(quarn::builtin_face_text(), settings);
    if (!metadata.ok()) state.SkipWithError(metadata.error().message.c_str());
    benchmark::DoNotOptimize(metadata);
  }
}
BENCHMARK(ParseBuiltinFace)->Unit(benchmark::kMillisecond);

void ParseBuiltinFaceWithoutLayout(benchmark::State& state) {
  const quarn::Settings settings = default_settings();
  const quarn::MarkerDrawingLoader flat = [](std::string_view) -> quarn::Result<std::unique_ptr<quarn::MarkerDrawing>> {
    return std::unique_ptr<quarn::MarkerDrawing>(std::make_unique<FlatDrawing>());
  };
  for (auto _ : state) {
    auto metadata = quarn::parse_metadata(quarn::builtin_face_text(), settings, flat);
    if (!metadata.ok()) state.SkipWithError(metadata.error().message.c_str());
    benchmark::DoNotOptimize(metadata);
  }
}
BENCHMARK(ParseBuiltinFaceWithoutLayout)->Unit(benchmark::kMillisecond);

}  // namespace
