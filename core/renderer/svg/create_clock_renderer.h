#pragma once
// Renderer creation for a face as the view names it: the kind of face checked, the
// file read when the face is a file, then the SVG renderer made on the window.

#include "base/result.h"
#include "core/renderer/gpu/early_gpu.h"
#include "core/renderer/svg/pending_svg_renderer.h"
#include "core/settings/settings.h"
#include "core/view/clock_renderer.h"
#include "core/view/clock_window.h"
#include "core/view/face_source.h"

#include <string>
#include <string_view>

namespace quarn {

// The SVG text of the face. Fatal errors: "SWF support requires the `swf` feature",
// "Lottie format not yet implemented", and "Failed to load SVG: {}" with the reason a
// file cannot be read or is not UTF-8. Reading a file writes the Info records
// "Loading SVG file: {}" and "SVG loaded: {} bytes".
Result<std::string, RendererError> face_svg_text(const FaceSource& face);

// face_svg_text, then create_svg_renderer with the window (and the GPU started ahead
// of it, when there is one; its outcome is taken when the face is set up).
Result<PendingSvgRenderer, RendererError> create_clock_renderer(const FaceSource& face,
                                                                const SharedClockWindow& window,
                                                                const Settings& settings,
                                                                gpu::EarlyGpu* early_gpu = nullptr);

}  // namespace quarn
