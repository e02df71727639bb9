#pragma once
// The static layers of a look as textures, one per layer text, absent where the text
// is absent.

#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/texture_upload.h"
#include "core/renderer/svg/worker_messages.h"

#include <optional>
#include <vector>

namespace quarn {

using LayerTextures = std::vector<std::optional<gpu::UploadedTexture>>;

// Uploads every present picture with the label "Layer". A picture the device refuses
// stays absent, with the Warn record "Layer {} not uploaded: {}".
LayerTextures upload_layers(const gpu::Device& device, const gpu::Queue& queue, const LayerPixmaps& pixmaps);

}  // namespace quarn
