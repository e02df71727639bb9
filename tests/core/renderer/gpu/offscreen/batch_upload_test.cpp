/*
 * Offscreen tests of upload_textures, which uploads several pixmaps in one call, one label each.
 * The first test draws each resulting texture and checks its top and bottom halves, whatever
 * padding its rows need. The second checks that the first invalid view, or a label count that does
 * not match, is reported as the error.
 */
#include "tests/core/renderer/gpu/offscreen/drawing.h"

#include <string>
#include <vector>

namespace quarn::gpu::testing {
namespace {

constexpr auto format = WGPUTextureFormat::BGRA8Unorm;

using BatchUploadTest = GpuTest;

// Widths whose rows need padding in a staging buffer (65 x 4 bytes is past 256) and
// one that needs none, each picture red above and a colour of its own below.
TEST_F(BatchUploadTest, EveryPictureReachesItsOwnTextureRowByRow) {
  Pipelines pipelines = create_pipelines(gpu().device, format);
  OffscreenTarget target = make_target(gpu(), format, 32, 32);
  // 65 x 4 = 260 bytes per row passes 256 and needs padding; 64 x 4 = 256 fits exactly; 1 and 3
  // are the narrow cases.
  const std::vector<std::uint32_t> widths{65, 1, 64, 3};
  std::vector<Picture> pictures;
  std::vector<PixmapView> views;
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    Picture& picture = pictures.emplace_back(widths[i], 8, Pixel{255, 0, 0, 255});
    // Rows 4 to 7 get a green of 60 x i, that is 0, 60, 120 or 180, so each picture is told apart
    // from the others.
    picture.fill(0, 4, widths[i], 4, {0, static_cast<std::uint8_t>(60 * i), 255, 255});
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    views.push_back(pictures[i].view());
    labels.push_back("Batch Picture " + std::to_string(i));
  }

  auto uploaded = upload_textures(gpu().device, gpu().queue, views, labels);
  ASSERT_TRUE(uploaded.ok()) << uploaded.error().message;
  ASSERT_EQ(uploaded->size(), pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // The quad fills the 32x32 target, so row 3 samples the red upper half and row 28 the lower
    // half.
    render(gpu(), target, WGPUColor{0, 0, 0, 1}, [&](WGPURenderPassEncoder pass) {
      draw_quad(pass, pipelines, pipelines.static_pipeline, {{(*uploaded)[i].bind_group}});
    });
    const Image image = read(gpu(), target);
    EXPECT_TRUE(pixel_near(image, 16, 3, {255, 0, 0, 255})) << "picture " << i;
    EXPECT_TRUE(pixel_near(image, 16, 28, {0, static_cast<std::uint8_t>(60 * i), 255, 255})) << "picture " << i;
  }
}

TEST_F(BatchUploadTest, TheFirstRefusedPictureIsTheAnswer) {
  const std::vector<std::uint8_t> bytes(16);
  // The 2x2 view is valid, and the 2x3 view needs 2 x 3 x 4 = 24 bytes but has 16. It fails before
  // the zero-width third view is reached, so its message is the one returned.
  const std::vector<PixmapView> views{{bytes, 2, 2}, {bytes, 2, 3}, {bytes, 0, 4}};
  const std::vector<std::string> labels{"A", "B", "C"};
  auto uploaded = upload_textures(gpu().device, gpu().queue, views, labels);
  ASSERT_FALSE(uploaded.ok());
  EXPECT_EQ(uploaded.error().message, "Cannot upload a picture of 2x3 pixels from 16 bytes: it needs 24");

  // Three views against two labels are refused before any picture is checked.
  auto unlabelled = upload_textures(gpu().device, gpu().queue, views, std::span(labels).first(2));
  ASSERT_FALSE(unlabelled.ok());
  EXPECT_EQ(unlabelled.error().message, "Cannot upload 3 pictures with 2 labels");
}

}  // namespace
}  // namespace quarn::gpu::testing
