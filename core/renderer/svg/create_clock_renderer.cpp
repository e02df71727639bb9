/*
 * Turns a face source into a pending SVG renderer. It rejects face kinds that have no renderer,
 * takes the SVG either from a file or from memory, checks that file text is UTF-8, and passes the
 * text to create_svg_renderer. Each failure becomes a Fatal RendererError whose message starts
 * with what failed.
 */
#include "core/renderer/svg/create_clock_renderer.h"

#include "base/log.h"
#include "base/utf8.h"
#include "core/renderer/svg/create_svg_renderer.h"
#include "core/renderer/svg/log_target.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace quarn {
namespace {

Failure<RendererError> fatal(std::string message) {
  return fail_with(RendererError{RendererErrorKind::Fatal, std::move(message)});
}

// The whole file, or the system's reason it cannot be read.
Result<std::string> read_file(const std::string& path) {
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  // errno is read right after fopen fails, before another call can change it.
  if (!file) return fail(std::strerror(errno));
  std::string text;
  char buffer[65536];
  for (;;) {
    const std::size_t read = std::fread(buffer, 1, sizeof buffer, file.get());
    text.append(buffer, read);
    // A short read means either end of file or an error; the ferror check below tells the two
    // apart.
    if (read < sizeof buffer) break;
  }
  if (std::ferror(file.get())) return fail(std::strerror(errno));
  return text;
}

Result<std::string, RendererError> load_svg_file(const std::string& path) {
  log::info(svg_renderer_log_target, "Loading SVG file: {}", path);
  Result<std::string> text = read_file(path);
  if (!text.ok()) return fatal(fmt::format("Failed to load SVG: {}", text.error().message));
  // Only text read from a file is checked for UTF-8; bytes given in memory are passed on as they
  // are.
  if (!utf8::is_valid(*text)) return fatal("Failed to load SVG: the file is not valid UTF-8 text");
  log::info(svg_renderer_log_target, "SVG loaded: {} bytes", text->size());
  return std::move(text).value();
}

}  // namespace

Result<std::string, RendererError> face_svg_text(const FaceSource& face) {
  switch (face.kind) {
    case FaceKind::Swf: return fatal("SWF support requires the `swf` feature");
    case FaceKind::Lottie: return fatal("Lottie format not yet implemented");
    case FaceKind::Svg: break;
  }
  // A Path face is read from disk; any other content is expected to be Bytes, and std::get throws
  // bad_variant_access if it is not.
  if (const auto* path = std::get_if<face_content::Path>(&face.content)) return load_svg_file(path->path);
  return std::get<face_content::Bytes>(face.content).text;
}

Result<PendingSvgRenderer, RendererError> create_clock_renderer(const FaceSource& face,
                                                                const SharedClockWindow& window,
                                                                const Settings& settings,
                                                                gpu::EarlyGpu* early_gpu) {
  Result<std::string, RendererError> text = face_svg_text(face);
  // A load failure is forwarded unchanged, so the caller sees face_svg_text's Fatal error rather
  // than a renderer error.
  if (!text.ok()) return forward_error(std::move(text));
  return create_svg_renderer(*text, window, settings, early_gpu);
}

}  // namespace quarn
