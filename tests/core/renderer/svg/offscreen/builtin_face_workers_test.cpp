// The workers preparing the built-in face for a 1920 x 1080 window with the real
// element renderers, on lavapipe.

#include "assets/builtin_face.h"
#include "core/metadata/parser/parse_metadata.h"
#include "core/renderer/gpu/process_events.h"
#include "core/renderer/svg/clock_sizes.h"
#include "core/renderer/svg/evaluate_style.h"
#include "core/renderer/svg/workers.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/settings_assembly.h"
#include "core/svg/bounds.h"
#include "tests/core/renderer/gpu/offscreen/drawing.h"

#include <chrono>
#include <thread>

namespace quarn {
namespace {

using namespace std::chrono_literals;

// Checks the two workers that prepare the built-in face for a 1920 x 1080 window on the test GPU.
// builtin_face parses the face's metadata, crops the SVG to its bounds and evaluates the style at
// 10:08:30 to get a first look. The test hands that look first to spawn_preparation and then to
// spawn_full_background, and receive polls each worker's channel for its message. The preview must
// carry one element renderer per element plus the badge, the clock size from clock_sizes, and a
// first layer no larger than the preview box. The full-size background must have a pixmap wherever
// the look has layer text, each at the clock size.
constexpr auto format = WGPUTextureFormat::BGRA8Unorm;
constexpr std::uint32_t window_width = 1920;
constexpr std::uint32_t window_height = 1080;

// The built-in face with the default settings, as the renderer keeps it, and its
// first look at 10:08:30.
struct Face {
  FaceState state;
  StyleChange::Changed look;
};

// Returns nothing, after a failed expectation, when parsing, cropping or the style evaluation
// fails. When the metadata has no bounds, the crop uses a default BoundsRect.
std::optional<Face> builtin_face() {
  Settings settings = fill_default_settings({}, builtin_settings());
  settings = resolve_auto_time_format(std::move(settings), [] { return TimeFormat::Hours24; });
  auto metadata = parse_metadata(builtin_face_text(), settings);
  EXPECT_TRUE(metadata.ok()) << metadata.error().message;
  if (!metadata.ok()) return std::nullopt;
  auto cropped = svg::crop_to_bounds(builtin_face_text(), metadata->bounds.value_or(svg::BoundsRect{}));
  EXPECT_TRUE(cropped.ok()) << cropped.error().message;
  if (!cropped.ok()) return std::nullopt;
  // The look starts empty here and is filled below from the first style evaluation.
  Face face{{std::move(cropped).value(), std::move(metadata).value(), std::nullopt, 0}, {}};
  // The first evaluation of a fresh state is expected to report a change, and its Changed part is
  // moved out as the look.
  StyleChange change = evaluate_style(face.state, {10, 8, 30, 0});
  EXPECT_NE(change.changed(), nullptr);
  if (change.changed() == nullptr) return std::nullopt;
  face.look = std::move(*change.changed());
  return face;
}

template <class T>
std::optional<T> receive(Receiver<T>& receiver) {
  // Polls without blocking every 5 ms and gives up with nothing when the channel is closed or two
  // minutes have passed. The receive is tried before the deadline check, so a message waiting at
  // that moment is still returned.
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  for (;;) {
    Received<T> received = receiver.try_receive();
    if (auto* message = std::get_if<T>(&received)) return std::move(*message);
    if (std::holds_alternative<ChannelClosed>(received) || std::chrono::steady_clock::now() > deadline) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(5ms);
  }
}

class BuiltinFaceWorkersTest : public gpu::testing::GpuTest {
 protected:
  // The GPU finishes the workers' uploads before the process ends.
  void TearDown() override {
    // Waits only when a test GPU exists, so that uploads the workers submitted have finished
    // before the test ends.
    if (gpu::testing::test_gpu() != nullptr) {
      EXPECT_TRUE(gpu::wait_for_queue(gpu().instance, gpu().queue).ok());
    }
  }
};

TEST_F(BuiltinFaceWorkersTest, ThePreviewAndTheFullSizeBackgroundArrive) {
  std::optional<Face> face = builtin_face();
  ASSERT_TRUE(face.has_value());
  const StyleChange::Changed& look = face->look;
  // The pipelines are made once for the test's BGRA8 format and shared with the preview worker
  // through the pointer.
  auto pipelines = std::make_shared<const gpu::Pipelines>(gpu::create_pipelines(gpu().device, format));

  auto preview = make_channel<WorkerMessage>();
  spawn_preparation({std::move(preview.sender), look.layer_texts, look.style_text, look.elements, gpu().device,
                     gpu().queue, pipelines, window_width, window_height, look.scale});
  std::optional<WorkerMessage> prepared_message = receive(preview.receiver);
  ASSERT_TRUE(prepared_message.has_value()) << "no message from the preview worker";
  // A Failed message ends the test with the worker's own text. Any other message must be Prepared,
  // or std::get throws.
  if (const auto* failed = std::get_if<WorkerMessage::Failed>(&prepared_message->variant)) FAIL() << failed->message;
  const Preparation& preparation = std::get<WorkerMessage::Prepared>(prepared_message->variant).preparation;

  // The drawn elements and the badge; one layer under each and one above the last.
  EXPECT_EQ(preparation.element_renderers.size(), look.elements.size() + 1);
  EXPECT_EQ(preparation.layers.size(), preparation.element_renderers.size());
  const raster::PixelSize box = box_size(window_width, window_height, look.scale);
  // The box is 90 % of each side of the window: 1920 * 0.9 = 1728 and 1080 * 0.9 = 972.
  EXPECT_EQ(box, (raster::PixelSize{1728, 972}));
  auto sizes = clock_sizes(look.layer_texts, window_width, window_height, look.scale);
  ASSERT_TRUE(sizes.ok()) << sizes.error().message;
  EXPECT_EQ((raster::PixelSize{preparation.clock_width, preparation.clock_height}), sizes->clock);
  ASSERT_TRUE(preparation.layers[0].has_value());
  // The preview layer is drawn at the smaller preview size of the box, so only upper bounds are
  // checked.
  const raster::PixelSize preview_box = preview_size(box);
  EXPECT_LE(preparation.layers[0]->width(), preview_box.width);
  EXPECT_LE(preparation.layers[0]->height(), preview_box.height);

  auto background = make_channel<WorkerMessage>();
  // The background is asked for at the box size, yet each layer it returns is expected at the
  // clock size from clock_sizes.
  spawn_full_background({std::move(background.sender), look.layer_texts, box.width, box.height});
  std::optional<WorkerMessage> full_message = receive(background.receiver);
  ASSERT_TRUE(full_message.has_value()) << "no message from the background worker";
  if (const auto* failed = std::get_if<WorkerMessage::Failed>(&full_message->variant)) FAIL() << failed->message;
  const LayerPixmaps& layers = std::get<WorkerMessage::FullSize>(full_message->variant).layers;
  ASSERT_EQ(layers.size(), look.layer_texts.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // A layer without text gets no pixmap, and each layer with text gets one.
    ASSERT_EQ(layers[i].has_value(), look.layer_texts[i].has_value()) << "layer " << i;
    if (layers[i]) {
      EXPECT_EQ((raster::PixelSize{layers[i]->width(), layers[i]->height()}), sizes->clock) << "layer " << i;
    }
  }
}

}  // namespace
}  // namespace quarn
