#include "core/renderer/svg/preview_ahead.h"

#include "core/renderer/svg/clock_sizes.h"
#include "core/renderer/svg/detached_thread.h"
#include "core/renderer/svg/free_memory.h"
#include "core/renderer/svg/render_layers.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace quarn {
namespace {

// Closes what this thread puts, before the frame threads are joined: a worker that
// waits for it would otherwise never take the frames those threads wait to hand over.
struct ClosingOwn {
  PicturesAhead& pictures;
  ~ClosingOwn() {
    pictures.drawing.close();
    pictures.layers.close();
  }
};

struct Closing {
  PicturesAhead& pictures;
  ~Closing() {
    pictures.drawing.close();
    pictures.layers.close();
    pictures.glyph_frames.close();
  }
};

// The cores this process may run on (which a container or `taskset` may narrow
// down), else those the system has.
unsigned usable_cores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return static_cast<unsigned>(CPU_COUNT(&cores));
  return std::thread::hardware_concurrency();
}

unsigned frame_threads(unsigned asked) {
  if (asked != 0) return asked;
  const unsigned cores = usable_cores();
  return cores > 1 ? cores - 1 : 1;
}

// Starts up to `count` threads drawing frames; fewer when the system refuses one.
std::vector<std::jthread> start_frame_threads(element::GlyphFrameWork& work, element::FrameHandover& frames,
                                              unsigned count) {
  std::vector<std::jthread> threads;
  try {
    threads.reserve(count);
    for (unsigned i = 0; i < count; ++i) threads.emplace_back([&work, &frames] { work.draw(frames); });
  } catch (...) {  // std::system_error, or std::bad_alloc for a thread's own state
  }
  return threads;
}

// The other threads begin with the frames while this one parses the style text for
// the worker and draws the layers, then joins them.
void draw_pictures(const PreviewAheadJob& job, PicturesAhead& pictures) {
  const Result<ClockSizes> sizes = clock_sizes(job.layer_texts, job.window.width, job.window.height, job.scale);
  if (!sizes.ok()) return;
  element::GlyphFrameWork work(job.style_text, glyph_prefixes(job.elements), sizes->box);
  const std::vector<std::jthread> threads =
      start_frame_threads(work, pictures.glyph_frames, frame_threads(job.threads) - 1);
  const ClosingOwn closing{pictures};
  pictures.drawing.put(std::string(drawing_key), raster::parse_drawing(job.style_text));
  const raster::PixelSize preview = preview_size(sizes->box);
  pictures.layers.put(std::string(preview_layers_key), render_layers(job.layer_texts, preview.width, preview.height));
  work.draw(pictures.glyph_frames);
}

}  // namespace

std::vector<std::string> glyph_prefixes(const std::vector<ClockElement>& elements) {
  std::vector<std::string> prefixes;
  for (const ClockElement& element : elements) {
    const ElementTransform::Sprite* sprite = element.transform.sprite();
    if (sprite == nullptr || !sprite->glyphs) continue;
    const std::string& prefix = sprite->glyphs->prefix;
    if (std::ranges::find(prefixes, prefix) == prefixes.end()) prefixes.push_back(prefix);
  }
  return prefixes;
}

void draw_pictures_ahead(const PreviewAheadJob& job, PicturesAhead& pictures) noexcept {
  const Closing closing{pictures};
  try {
    draw_pictures(job, pictures);
  } catch (...) {
    // What was not handed over the worker draws itself, and meets the failure there.
  }
}

PreviewAhead spawn_preview_ahead(PreviewAheadJob job) {
  auto pictures = std::make_shared<PicturesAhead>();
  const raster::PixelSize window = job.window;
  std::shared_ptr<PicturesAhead> takers(pictures.get(), [pictures](PicturesAhead* shared) {
    shared->glyph_frames.abandon();
    release_free_memory();  // of the pictures uploaded and released by the takers
  });
  spawn_detached([job = std::move(job), pictures = std::move(pictures)]() noexcept {
    draw_pictures_ahead(job, *pictures);
    release_free_memory();
  });
  return {window, std::move(takers)};
}

}  // namespace quarn
