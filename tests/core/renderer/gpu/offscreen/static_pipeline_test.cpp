/*
 * Draws an uploaded picture with the static pipeline into a target cleared to opaque blue, then
 * checks the pixels read back. Before rendering, write_quad sets the size of the drawn box within
 * the window; the test that leaves it out shows the quad filling the whole target. Colours are
 * premultiplied, so transparent texels leave the blue untouched.
 */
#include "core/renderer/gpu/quad.h"
#include "tests/core/renderer/gpu/offscreen/drawing.h"

namespace quarn::gpu::testing {
namespace {

constexpr auto format = WGPUTextureFormat::BGRA8Unorm;
constexpr WGPUColor opaque_blue{0, 0, 1, 1};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel half_green{0, 128, 0, 128};  // premultiplied: green at half coverage
constexpr Pixel clear_pixel{0, 0, 0, 0};

using StaticPipelineTest = GpuTest;

TEST_F(StaticPipelineTest, DrawsTheTextureOverTheBackgroundWithThePremultipliedOverBlend) {
  Pipelines pipelines = create_pipelines(gpu().device, format);
  // Quadrants: red, half-covered green / transparent, white; 4 x 4 texels drawn
  // into a 4 x 4 box, so every pixel centre meets a texel centre.
  Picture picture(4, 4);
  picture.fill(0, 0, 2, 2, red);
  picture.fill(2, 0, 2, 2, half_green);
  picture.fill(0, 2, 2, 2, clear_pixel);
  picture.fill(2, 2, 2, 2, white);
  UploadedTexture texture = upload(gpu(), picture);
  // A 4 x 4 box in an 8 x 8 window spans half of each axis and is centred, so the picture lands on
  // pixels 2 to 5 and the ring of rows and columns 0, 1, 6 and 7 stays blue.
  write_quad(gpu().queue, pipelines, 4, 4, 8, 8);

  OffscreenTarget target = make_target(gpu(), format, 8, 8);
  render(gpu(), target, opaque_blue, [&](WGPURenderPassEncoder pass) {
    draw_quad(pass, pipelines, pipelines.static_pipeline, {{texture.bind_group}});
  });
  Image image = read(gpu(), target);

  // Green at half coverage over blue: the blue behind shows through by half.
  const Pixel green_over_blue{0, 128, 127, 255};
  struct Case {
    std::uint32_t x, y;
    Pixel expected;
  };
  // The over blend keeps the premultiplied source and adds the destination times one minus the
  // source alpha: blue is 255 x (1 - 128/255) = 127 and alpha is 128 + 127 = 255. The red quadrant
  // sits in the top rows, 2 and 3, because the texture's top is drawn at the top.
  for (const Case& c : {Case{2, 2, red}, Case{3, 3, red}, Case{4, 2, green_over_blue}, Case{5, 3, green_over_blue},
                        Case{2, 4, blue}, Case{3, 5, blue}, Case{4, 4, white}, Case{5, 5, white}, Case{0, 0, blue},
                        Case{1, 4, blue}, Case{6, 3, blue}, Case{4, 6, blue}, Case{7, 7, blue}}) {
    EXPECT_TRUE(pixel_near(image, c.x, c.y, c.expected));
  }
}

TEST_F(StaticPipelineTest, WriteQuadTreatsAZeroWindowSideAsOne) {
  Pipelines pipelines = create_pipelines(gpu().device, format);
  UploadedTexture texture = upload(gpu(), Picture(2, 2, white));
  // Width 1 in a window "0" wide covers the whole width; height 4 of 8 the middle half.
  write_quad(gpu().queue, pipelines, 1, 4, 0, 8);

  // With the window width read as 1, the box scale is 1 / 1 across and 4 / 8 = 0.5 down, so rows 2
  // to 5 are white across their full width and the other rows stay blue.
  OffscreenTarget target = make_target(gpu(), format, 8, 8);
  render(gpu(), target, opaque_blue, [&](WGPURenderPassEncoder pass) {
    draw_quad(pass, pipelines, pipelines.static_pipeline, {{texture.bind_group}});
  });
  Image image = read(gpu(), target);
  for (std::uint32_t y = 0; y < 8; ++y) {
    const Pixel expected = y >= 2 && y < 6 ? white : blue;
    for (std::uint32_t x = 0; x < 8; ++x) EXPECT_TRUE(pixel_near(image, x, y, expected));
  }
}

TEST_F(StaticPipelineTest, AOnePixelPictureUploadsAndFillsTheQuad) {
  Pipelines pipelines = create_pipelines(gpu().device, format);
  const Pixel colour{10, 200, 30, 255};
  UploadedTexture texture = upload(gpu(), Picture(1, 1, colour));
  // There is no write_quad call here: the freshly made pipelines' quad covers the whole 4 x 4
  // target, and the single texel is sampled at every pixel.
  OffscreenTarget target = make_target(gpu(), format, 4, 4);
  render(gpu(), target, opaque_blue, [&](WGPURenderPassEncoder pass) {
    draw_quad(pass, pipelines, pipelines.static_pipeline, {{texture.bind_group}});
  });
  Image image = read(gpu(), target);
  for (std::uint32_t y = 0; y < 4; ++y) {
    for (std::uint32_t x = 0; x < 4; ++x) EXPECT_TRUE(pixel_near(image, x, y, colour));
  }
}

}  // namespace
}  // namespace quarn::gpu::testing
