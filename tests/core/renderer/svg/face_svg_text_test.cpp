/*
 * Checks face_svg_text, which yields the SVG text of a face from a file path or from bytes given
 * directly. Faces that cannot be drawn, unreadable files and non-UTF-8 text each give a Fatal
 * error with a fixed message. A file that loads produces two info records under the SVG renderer
 * log target.
 */
#include "core/renderer/svg/create_clock_renderer.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "core/renderer/svg/log_target.h"
#include "tests/support/temp_dir.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace quarn {
namespace {

using testing::TempDir;

// Wraps a path as a file face, of the SVG kind unless told otherwise.
FaceSource file_face(const std::filesystem::path& path, FaceKind kind = FaceKind::Svg) {
  return {face_content::Path{path.string()}, kind};
}

struct ErrorCase {
  const char* name;
  FaceKind kind;
  std::string_view file_name;
  // The content field is written to a file only when the file name is set. An empty name stands
  // for a file that does not exist.
  std::string_view content;  // written unless the name is empty
  std::string_view message;
};

TEST(FaceSvgText, FacesThatCannotBeDrawnAreFatal) {
  const ErrorCase cases[] = {
      {"swf", FaceKind::Swf, "clock.swf", "FWS", "SWF support requires the `swf` feature"},
      {"lottie", FaceKind::Lottie, "clock.json", "{}", "Lottie format not yet implemented"},
      {"missing file", FaceKind::Svg, "", "", "Failed to load SVG: No such file or directory"},
      {"not UTF-8", FaceKind::Svg, "latin1.svg", "<svg>\xE9t\xE9</svg>",
       "Failed to load SVG: the file is not valid UTF-8 text"},
  };
  for (const ErrorCase& c : cases) {
    const TempDir folder;
    const std::filesystem::path path =
        c.file_name.empty() ? folder.path() / "missing.svg" : folder.write(c.file_name, c.content);
    Result<std::string, RendererError> text = face_svg_text(file_face(path, c.kind));
    ASSERT_FALSE(text.ok()) << c.name;
    EXPECT_EQ(text.error().kind, RendererErrorKind::Fatal) << c.name;
    EXPECT_EQ(text.error().message, c.message) << c.name;
  }
}

TEST(FaceSvgText, ADirectoryCannotBeLoaded) {
  const TempDir folder;
  Result<std::string, RendererError> text = face_svg_text(file_face(folder.path()));
  ASSERT_FALSE(text.ok());
  // Opening a directory fails with the system's message appended to the load prefix.
  EXPECT_EQ(text.error().message, "Failed to load SVG: Is a directory");
}

TEST(FaceSvgText, AFileIsReadWholeWithItsRecords) {
  const TempDir folder;
  // The two-byte UTF-8 sequence checks that valid multi-byte text comes back byte for byte.
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\">\xC3\xA9</svg>";
  const std::filesystem::path path = folder.write("face.svg", svg);
  log::LogCapture capture;
  Result<std::string, RendererError> text = face_svg_text(file_face(path));
  ASSERT_TRUE(text.ok()) << text.error().message;
  EXPECT_EQ(*text, svg);
  const std::string target(svg_renderer_log_target);
  const std::vector<log::Record> expected{
      {log::Level::info, target, "Loading SVG file: " + path.string()},
      {log::Level::info, target, fmt::format("SVG loaded: {} bytes", svg.size())},
  };
  EXPECT_EQ(capture.records(), expected);
}

TEST(FaceSvgText, TheTextItselfIsTakenAsItIs) {
  // Text given as bytes is returned as is, without being parsed or checked.
  Result<std::string, RendererError> text = face_svg_text({face_content::Bytes{"<svg/>"}, FaceKind::Svg});
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(*text, "<svg/>");
}

}  // namespace
}  // namespace quarn
