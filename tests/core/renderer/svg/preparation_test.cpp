// The preparation of a look with stand-in element renderers: no GPU is touched.

#include "base/log.h"
#include "base/log_capture.h"
#include "core/renderer/svg/log_target.h"
#include "core/renderer/svg/render_layers.h"
#include "core/renderer/svg/workers.h"
#include "tests/core/renderer/svg/stand_in_renderers.h"
#include "tests/core/renderer/svg/style_face.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quarn {
namespace {

using namespace std::chrono_literals;
using raster::PixelSize;
using testing::rotating;
using testing::stand_in_factory;
using testing::StandInLog;
using testing::svg_document;

const std::string style_text = svg_document("<rect width='100' height='50' fill='#00f'/><g id='hand'><path d='M0 0h9'/></g>");
// The factory adds a badge after these two, so a full preparation yields three renderers: seconds,
// hand, badge.
const std::vector<ClockElement> elements = {rotating("seconds"), rotating("hand")};
// A window of 300 x 300 at scale 1 gives a box of 300 x 300, a preview of 100 x 100,
// and the 100 x 100 drawing fits the box at 300 x 300.
const LayerTexts layer_texts = {svg_document("<rect width='100' height='50' fill='#00f'/>"), std::nullopt,
                                svg_document("<circle cx='50' cy='50' r='10'/>")};
const RendererSizes sizes{{300, 300}, {300, 300}, {300, 300}};

std::vector<std::string> ids_of(const ElementRenderers& renderers) {
  std::vector<std::string> ids;
  for (const auto& renderer : renderers) ids.push_back(testing::stand_in_id(*renderer));
  return ids;
}

// An absent layer stays as `std::nullopt` in its slot, so the middle `std::nullopt` of
// `layer_texts` keeps its position in the expected vectors.
std::vector<std::optional<PixelSize>> sizes_of(const LayerPixmaps& layers) {
  std::vector<std::optional<PixelSize>> result;
  for (const auto& layer : layers) {
    result.push_back(layer ? std::optional(PixelSize{layer->width(), layer->height()}) : std::nullopt);
  }
  return result;
}

gpu::SharedPipelines no_pipelines() { return std::make_shared<const gpu::Pipelines>(); }

// The receiving end of the channel is dropped at once. These tests read the message that
// `prepare_preview` returns instead.
PreviewJob preview_job(LayerTexts texts = layer_texts) {
  return {make_channel<WorkerMessage>().sender, std::move(texts), style_text, elements, {}, {}, no_pipelines(),
          300, 300, 1.0F};
}

NewStyleJob new_style_job(LayerTexts texts = layer_texts) {
  return {make_channel<NewStyleMessage>().sender, std::move(texts), style_text, elements, 800ms, {}, {},
          no_pipelines(), 600, 300, 0.5F};
}

// The order of the renderers comes from `ids_of`. The loop below takes each id from the log
// itself, so it checks only that every element got the same three sizes.
TEST(CreateElementRenderersTest, PreparesEveryElementInOrderThenTheBadge) {
  auto log = std::make_shared<StandInLog>();
  log::LogCapture capture;
  gpu::Pipelines pipelines;
  auto renderers = create_element_renderers({}, {}, pipelines, style_text, elements, sizes, stand_in_factory(log));
  ASSERT_TRUE(renderers.ok()) << renderers.error().message;
  EXPECT_EQ(ids_of(*renderers), (std::vector<std::string>{"seconds", "hand", "badge"}));
  ASSERT_EQ(log->prepared.size(), 3U);
  for (const testing::PreparedFor& prepared : log->prepared) {
    // Only the three sizes are compared; the id is copied from the entry itself.
    EXPECT_EQ(prepared, (testing::PreparedFor{prepared.id, sizes.window, sizes.box, sizes.clock}));
  }

  // The badge writes no debug lines, which leaves four: a "creating" line and a "prepared" line
  // for each of seconds and hand.
  const auto records = capture.records(svg_renderer_log_target, log::Level::debug);
  ASSERT_EQ(records.size(), 4U);
  EXPECT_EQ(records[0].message, "  Creating renderer for element 'seconds'");
  // Only the prefix is checked, because the message goes on with the time the preparation took.
  EXPECT_TRUE(records[1].message.starts_with("  Element 'seconds' prepared in ")) << records[1].message;
  EXPECT_EQ(records[2].message, "  Creating renderer for element 'hand'");
}

// Each case has one renderer that fails, either in the making or in the preparing. An empty id in
// a case matches no element. `made` shows how far the work got before the error. For example, a
// failed prepare of 'seconds' leaves only 'seconds' made, because each element is prepared before
// the next one is made. Every renderer made must also be released by the time the call returns.
TEST(CreateElementRenderersTest, TheFirstErrorIsTheAnswerAndWhatWasMadeIsReleased) {
  struct Case {
    testing::StandInFailures failures;
    std::string error;
    std::vector<std::string> made;
  };
  for (const Case& c : {Case{{"hand", ""}, "Cannot make 'hand'", {"seconds"}},
                        Case{{"", "seconds"}, "Cannot prepare 'seconds'", {"seconds"}},
                        Case{{"", "badge"}, "Cannot prepare 'badge'", {"seconds", "hand", "badge"}}}) {
    auto log = std::make_shared<StandInLog>();
    gpu::Pipelines pipelines;
    auto renderers =
        create_element_renderers({}, {}, pipelines, style_text, elements, sizes, stand_in_factory(log, c.failures));
    ASSERT_FALSE(renderers.ok());
    EXPECT_EQ(renderers.error().message, c.error);
    EXPECT_EQ(log->made, c.made);
    EXPECT_EQ(log->released, static_cast<int>(c.made.size())) << c.error;
  }
}

// The parse comes first: a text that fails it stops everything before the factory is ever asked.
TEST(CreateElementRenderersTest, AStyleTextThatIsNoSvgMakesNoRenderer) {
  auto log = std::make_shared<StandInLog>();
  gpu::Pipelines pipelines;
  auto renderers = create_element_renderers({}, {}, pipelines, "<svg", elements, sizes, stand_in_factory(log));
  ASSERT_FALSE(renderers.ok());
  EXPECT_TRUE(renderers.error().message.starts_with("Failed to parse SVG: ")) << renderers.error().message;
  EXPECT_TRUE(log->made.empty());
}

// The text passed in here, "<svg", would fail to parse. Success therefore shows that the drawing
// parsed ahead was used in its place.
TEST(CreateElementRenderersTest, AStyleTextParsedAheadIsTakenAsItWasParsed) {
  auto log = std::make_shared<StandInLog>();
  gpu::Pipelines pipelines;
  // The text given is not parsed again: the drawing ahead stands for it.
  ElementRenderersAhead parsed;
  parsed.drawing.emplace(raster::parse_drawing(style_text));
  auto renderers =
      create_element_renderers({}, {}, pipelines, "<svg", elements, sizes, stand_in_factory(log), std::move(parsed));
  ASSERT_TRUE(renderers.ok()) << renderers.error().message;
  EXPECT_EQ(ids_of(*renderers), (std::vector<std::string>{"seconds", "hand", "badge"}));

  // A parse ahead that failed answers as the parse would have.
  ElementRenderersAhead failed;
  failed.drawing.emplace(raster::parse_drawing("<svg"));
  const Result<raster::Drawing> parsed_now = raster::parse_drawing("<svg");
  ASSERT_FALSE(parsed_now.ok());
  // The valid `style_text` is passed in, yet the failed parse ahead decides the answer. The error
  // carries the same message the parse itself gives.
  auto refused =
      create_element_renderers({}, {}, pipelines, style_text, elements, sizes, stand_in_factory(log), std::move(failed));
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "Failed to parse SVG: " + parsed_now.error().message);
}

// The 100 x 100 drawings are fitted into 30 x 60, so each comes out 30 x 30. The empty slot stays
// empty.
TEST(RenderLayersTest, DrawsThePresentTextsAndStopsAtTheFirstError) {
  auto layers = render_layers(layer_texts, 30, 60);
  ASSERT_TRUE(layers.ok()) << layers.error().message;
  EXPECT_EQ(sizes_of(*layers), (std::vector<std::optional<PixelSize>>{PixelSize{30, 30}, std::nullopt, PixelSize{30, 30}}));
  // Index 2 is blue in RGBA. The 100 x 50 rectangle fills rows 0 to 15 of the 30-pixel layer, so
  // row 5 lies inside it.
  EXPECT_EQ((*layers)[0]->pixel(15, 5)[2], 255);  // the blue rectangle's upper half

  // The second text fails to parse, so the whole call fails even though the first layer would
  // draw.
  auto failed = render_layers({layer_texts[0], std::string("<svg")}, 30, 60);
  ASSERT_FALSE(failed.ok());
  EXPECT_TRUE(failed.error().message.starts_with("Failed to parse SVG: ")) << failed.error().message;
}

// The box is 300 x 300, so the layers come out at a third of it, 100 x 100. The renderers are
// prepared for the whole 300 x 300 box.
TEST(PreviewWorkerTest, PreparesTheLayersAtAThirdOfTheBoxAndTheRenderersForTheWholeBox) {
  auto log = std::make_shared<StandInLog>();
  log::LogCapture capture;
  WorkerMessage message = prepare_preview(preview_job(), stand_in_factory(log));
  auto* prepared = std::get_if<WorkerMessage::Prepared>(&message.variant);
  ASSERT_NE(prepared, nullptr);
  const Preparation& preparation = prepared->preparation;
  EXPECT_EQ(sizes_of(preparation.layers),
            (std::vector<std::optional<PixelSize>>{PixelSize{100, 100}, std::nullopt, PixelSize{100, 100}}));
  EXPECT_EQ(ids_of(preparation.element_renderers), (std::vector<std::string>{"seconds", "hand", "badge"}));
  EXPECT_EQ((PixelSize{preparation.clock_width, preparation.clock_height}), (PixelSize{300, 300}));
  EXPECT_EQ(log->prepared.front(), (testing::PreparedFor{"seconds", {300, 300}, {300, 300}, {300, 300}}));

  const auto records = capture.records(svg_renderer_log_target, log::Level::debug);
  ASSERT_GE(records.size(), 2U);
  EXPECT_EQ(records[0].message, "Rendering preview background...");
  EXPECT_EQ(records[1].message, "Creating element renderers...");
}

// The cases are: the only layer fails, the second layer fails, and the renderer for 'hand' fails
// to prepare. Each must come back as `Failed`, with every renderer that was made also released.
TEST(PreviewWorkerTest, SendsTheFailureOfAnyStep) {
  struct Case {
    LayerTexts texts;
    testing::StandInFailures failures;
    std::string error_start;
  };
  for (const Case& c : {Case{{std::string("<svg")}, {}, "Failed to parse SVG: "},
                        Case{{layer_texts[0], std::string("<svg")}, {}, "Failed to parse SVG: "},
                        Case{layer_texts, {"", "hand"}, "Cannot prepare 'hand'"}}) {
    auto log = std::make_shared<StandInLog>();
    WorkerMessage message = prepare_preview(preview_job(c.texts), stand_in_factory(log, c.failures));
    const auto* failed = std::get_if<WorkerMessage::Failed>(&message.variant);
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->message.starts_with(c.error_start)) << failed->message;
    EXPECT_EQ(log->released, static_cast<int>(log->made.size()));
  }
}

// The preparation runs on its own thread and sends its answer through the channel. The test polls
// with `try_receive`, yielding between tries, until a message arrives or 60 s pass.
TEST(PreviewWorkerTest, SendsItsPreparationFromItsThread) {
  auto log = std::make_shared<StandInLog>();
  auto [sender, receiver] = make_channel<WorkerMessage>();
  PreviewJob job = preview_job();
  job.sender = std::move(sender);
  spawn_preparation(std::move(job), stand_in_factory(log));

  const auto deadline = std::chrono::steady_clock::now() + 60s;
  Received<WorkerMessage> received = receiver.try_receive();
  while (std::holds_alternative<ChannelEmpty>(received) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
    received = receiver.try_receive();
  }
  ASSERT_TRUE(std::holds_alternative<WorkerMessage>(received));
  EXPECT_TRUE(std::holds_alternative<WorkerMessage::Prepared>(std::get<WorkerMessage>(received).variant));
}

// A box of 300 x 150 fits the square drawings at 150 x 150.
TEST(BackgroundWorkerTest, DrawsTheLayersAtTheBoxSize) {
  WorkerMessage message = render_full_background({make_channel<WorkerMessage>().sender, layer_texts, 300, 150});
  const auto* full_size = std::get_if<WorkerMessage::FullSize>(&message.variant);
  ASSERT_NE(full_size, nullptr);
  EXPECT_EQ(sizes_of(full_size->layers),
            (std::vector<std::optional<PixelSize>>{PixelSize{150, 150}, std::nullopt, PixelSize{150, 150}}));

  WorkerMessage failed = render_full_background({make_channel<WorkerMessage>().sender, {std::string("<svg")}, 30, 30});
  EXPECT_TRUE(std::holds_alternative<WorkerMessage::Failed>(failed.variant));
}

// The layers are drawn at the full box size, fitting the square drawings to 150 x 150. The last
// renderer prepared is the badge, and it gets the window, box and clock sizes.
TEST(NewStyleWorkerTest, DrawsTheNewLookWholeAtFullSize) {
  auto log = std::make_shared<StandInLog>();
  // A window of 600 x 300 at half size: a box of 300 x 150 and a clock of 150 x 150.
  NewStyleMessage message = prepare_new_style(new_style_job(), stand_in_factory(log));
  auto* drawn = std::get_if<NewStyleMessage::Drawn>(&message.variant);
  ASSERT_NE(drawn, nullptr);
  const NewStyle& style = drawn->style;
  EXPECT_EQ(style.style_text, style_text);
  EXPECT_EQ(style.layer_texts, layer_texts);
  EXPECT_EQ(sizes_of(style.layers),
            (std::vector<std::optional<PixelSize>>{PixelSize{150, 150}, std::nullopt, PixelSize{150, 150}}));
  EXPECT_EQ(ids_of(style.element_renderers), (std::vector<std::string>{"seconds", "hand", "badge"}));
  EXPECT_EQ(style.fade, FadeDuration(800ms));
  EXPECT_EQ((PixelSize{style.clock_width, style.clock_height}), (PixelSize{150, 150}));
  EXPECT_EQ(style.scale, 0.5F);
  EXPECT_EQ(log->prepared.back(), (testing::PreparedFor{"badge", {600, 300}, {300, 150}, {150, 150}}));

  // The same log is reused. Only the kind of message is checked.
  NewStyleMessage failed = prepare_new_style(new_style_job({std::string("<svg")}), stand_in_factory(log));
  EXPECT_TRUE(std::holds_alternative<NewStyleMessage::Failed>(failed.variant));
}

}  // namespace
}  // namespace quarn
