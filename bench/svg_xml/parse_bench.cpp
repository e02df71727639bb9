// Parsing a face-sized SVG: the target is well under 10 ms for 500 KB.

#include <benchmark/benchmark.h>

#include <string>

#include "core/svg/xml/parse.h"

namespace {

// A drawing like an exported clock face: nested groups of paths with long outlines,
// gradients with stops, styled shapes, text and a metadata block.
std::string face_of_size(std::size_t target) {
  // The header carries an XML declaration, a comment, several namespaces and a prefixed metadata
  // block, so the parse meets each of these once.
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<!-- exported drawing -->\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"\n"
      "     xmlns:q=\"urn:quarn\" width=\"800\" height=\"600\" viewBox=\"0 0 800 600\">\n"
      "  <metadata><q:vantrel size=\"90\"><q:rotate id=\"hand\" value=\"$second * 6\"/>"
      "</q:vantrel></metadata>\n  <defs>\n";
  // Forty gradients, each with one stop styled through a style attribute and one through plain
  // attributes.
  for (int i = 0; i < 40; ++i) {
    const std::string id = std::to_string(i);
    text += "    <linearGradient id=\"grad" + id + "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
            "      <stop offset=\"0\" style=\"stop-color:#1a2b3c;stop-opacity:1\"/>\n"
            "      <stop offset=\"1\" stop-color=\"#FFF\"/>\n    </linearGradient>\n";
  }
  text += "  </defs>\n";
  // Whole groups are appended until the text reaches the target, so the result is at least the
  // target size and overshoots it by less than one group plus the closing tag.
  for (int group = 0; text.size() < target; ++group) {
    const std::string id = std::to_string(group);
    text += "  <g id=\"layer" + id + "\" transform=\"translate(" + id + ", 4.5)\">\n";
    // Eight paths per group, each filled with one of the first eight gradients.
    for (int shape = 0; shape < 8; ++shape) {
      text += "    <path id=\"p" + id + "_" + std::to_string(shape) +
              "\" fill=\"url(#grad" + std::to_string(shape) + ")\" stroke=\"#000\"\n"
              "          style=\"fill-opacity:0.8;stroke-width:1.5\" d=\"M 10.5,20.25 C 30.125,40 "
              "50.5,60.75 70,80 L 90.5,100.25 Q 110,120.5 130.75,140 Z m -5,3 h 12.5 v -7.25 "
              "a 4,4 0 0 1 8,0 z\"/>\n";
    }
    // The &amp; entity makes the parser decode a character reference in text content.
    text += "    <text x=\"10\" y=\"20\" font-family=\"Arial\">Digit &amp; " + id +
            "</text>\n  </g>\n";
  }
  return text + "</svg>\n";
}

void BM_Parse500KilobyteFace(benchmark::State& state) {
  const std::string text = face_of_size(500 * 1024);
  for (auto _ : state) {
    quarn::Result<quarn::xml::Document> document = quarn::xml::parse(text);
    // The first failure marks the run as skipped and leaves the loop, so no further parses are
    // timed.
    if (!document.ok()) {
      state.SkipWithError(document.error().message.c_str());
      break;
    }
    benchmark::DoNotOptimize(document);
  }
  // Reports throughput as iterations times the text's byte size.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Parse500KilobyteFace)->Unit(benchmark::kMillisecond);

}  // namespace
