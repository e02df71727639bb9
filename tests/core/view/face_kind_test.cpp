/*
 * Checks that a face path's kind comes from its last extension in any letter case, and that
 * unsupported paths fail with one fixed message. It also checks that each kind has its display
 * text. Finally it checks that face_from_path keeps the path and logs the detected kind once, or
 * passes the detection error on with no log record.
 */
#include "core/view/face_kind.h"
#include "core/view/face_source.h"

#include "base/log.h"
#include "base/log_capture.h"
#include "core/view/log_target.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quarn {
namespace {

struct KindCase {
  std::string path;
  std::optional<FaceKind> kind;  // none: unsupported
};

class DetectFaceKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(DetectFaceKind, ReadsTheExtensionInAnyCase) {
  const KindCase& c = GetParam();
  Result<FaceKind> kind = detect_face_kind(c.path);
  if (c.kind) {
    ASSERT_TRUE(kind.ok()) << kind.error().message;
    EXPECT_EQ(*kind, *c.kind);
  } else {
    ASSERT_FALSE(kind.ok());
    // The message embeds the path exactly as given, so the empty path gives "Unsupported file
    // format: . Supported: .svg, .swf, .json".
    EXPECT_EQ(kind.error().message, "Unsupported file format: " + c.path + ". Supported: .svg, .swf, .json");
  }
}

// The cases cover a bare extension (".svg" is accepted, "svg" is not) and show that only the last
// extension counts ("face.svg.txt" fails). They also cover ".lottie" as a second Lottie extension,
// and names that change byte length or are not valid UTF-8 ("\xFF\xFE.svg" still gives Svg). Test
// names are built from the index because the paths hold characters that test names cannot.
INSTANTIATE_TEST_SUITE_P(
    Paths, DetectFaceKind,
    ::testing::Values(KindCase{"face.svg", FaceKind::Svg}, KindCase{"face.SVG", FaceKind::Svg},
                      KindCase{"/home/me/Faces/Clock.Svg", FaceKind::Svg}, KindCase{".svg", FaceKind::Svg},
                      KindCase{"intro.swf", FaceKind::Swf}, KindCase{"INTRO.SWF", FaceKind::Swf},
                      KindCase{"anim.json", FaceKind::Lottie}, KindCase{"anim.lottie", FaceKind::Lottie},
                      KindCase{"anim.LOTTIE", FaceKind::Lottie},
                      // U+023A lower-cases to U+2C65, a byte longer.
                      KindCase{"\u023A.SVG", FaceKind::Svg}, KindCase{"\u023A\u023A.JSON", FaceKind::Lottie},
                      KindCase{"face.svgz", std::nullopt}, KindCase{"svg", std::nullopt},
                      KindCase{"SVG", std::nullopt}, KindCase{"", std::nullopt},
                      KindCase{"face.svg.txt", std::nullopt}, KindCase{"face", std::nullopt},
                      // U+0130 lower-cases to "i" and a combining dot: 3 bytes, still too short.
                      KindCase{"\u0130", std::nullopt}, KindCase{"\xFF\xFE.svg", FaceKind::Svg}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return "path" + std::to_string(info.index); });

TEST(FaceKindText, NamesEachKind) {
  EXPECT_EQ(face_kind_text(FaceKind::Svg), "SVG Clock (metadata-driven)");
  EXPECT_EQ(face_kind_text(FaceKind::Swf), "Flash SWF Animation (SWF player)");
  EXPECT_EQ(face_kind_text(FaceKind::Lottie), "Lottie JSON Animation");
}

// The content keeps the path's original case, "Desk.JSON", while the kind comes from the extension
// read in any case; exactly one info record goes to the view log target.
TEST(FaceFromPath, KeepsThePathAndLogsTheKind) {
  log::LogCapture capture;
  Result<FaceSource> face = face_from_path("Faces/Desk.JSON");
  ASSERT_TRUE(face.ok()) << face.error().message;
  EXPECT_EQ(*face, (FaceSource{face_content::Path{"Faces/Desk.JSON"}, FaceKind::Lottie}));
  EXPECT_EQ(capture.records(), (std::vector<log::Record>{{log::Level::info, std::string(view_log_target),
                                                           "Detected format: Lottie JSON Animation"}}));
}

TEST(FaceFromPath, PassesTheDetectionErrorOnWithoutRecords) {
  log::LogCapture capture;
  Result<FaceSource> face = face_from_path("Desk.svgz");
  ASSERT_FALSE(face.ok());
  EXPECT_EQ(face.error().message, "Unsupported file format: Desk.svgz. Supported: .svg, .swf, .json");
  EXPECT_TRUE(capture.records().empty());
}

}  // namespace
}  // namespace quarn
