#pragma once
// The jobs of the three workers, each moved whole into its thread. Device, queue and
// pipelines are shared references; the rest is the job's own.

#include "core/metadata/clock_element.h"
#include "core/metadata/fade_duration.h"
#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/svg/channel.h"
#include "core/renderer/svg/layers.h"
#include "core/renderer/svg/preview_ahead.h"
#include "core/renderer/svg/worker_messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quarn {

// The first preparation: a small preview of the layers and the element renderers.
struct PreviewJob {
  Sender<WorkerMessage> sender;
  LayerTexts layer_texts;
  std::string style_text;
  std::vector<ClockElement> elements;  // the elements drawn
  gpu::Device device;
  gpu::Queue queue;
  gpu::SharedPipelines pipelines;
  std::uint32_t window_width = 0;
  std::uint32_t window_height = 0;
  float scale = 0;
  // The pictures begun ahead for this window size, or none.
  std::shared_ptr<PicturesAhead> ahead;
};

// The layers at full size, after the preview and after every resize.
struct BackgroundJob {
  Sender<WorkerMessage> sender;
  LayerTexts layer_texts;
  std::uint32_t width = 0;  // the box size
  std::uint32_t height = 0;
};

// A new look, drawn whole at full size.
struct NewStyleJob {
  Sender<NewStyleMessage> sender;
  LayerTexts layer_texts;
  std::string style_text;
  std::vector<ClockElement> elements;
  std::optional<FadeDuration> fade;
  gpu::Device device;
  gpu::Queue queue;
  gpu::SharedPipelines pipelines;
  std::uint32_t window_width = 0;
  std::uint32_t window_height = 0;
  float scale = 0;
};

}  // namespace quarn
