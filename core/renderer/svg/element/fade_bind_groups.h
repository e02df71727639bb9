#pragma once
// The fade bind groups of a glyph set: for a pair of frames (from, to), group 0 of the
// fade pipeline with frame from's view at binding 0, frame to's at binding 1 and the
// fade sampler at binding 2. Each pair's group is made the first time a fade between
// those frames is drawn and kept with the set: a set of n frames has n x n pairs, and
// making them all at once (some 30,000 groups for the built-in face) exhausts the
// memory mappings a process may hold on a software Vulkan driver, while a face only
// ever fades between the few pairs its formulas step through.

#include "core/renderer/gpu/handle.h"
#include "core/renderer/gpu/pipelines.h"
#include "core/renderer/gpu/texture_upload.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace quarn::element {

class FadeBindGroups {
 public:
  // Groups labelled "{prefix} Fade {from} to {to}", of the fade layout of `pipelines`,
  // over `views`, the views of the set's frames in frame order.
  FadeBindGroups(const gpu::Device& device, const gpu::Pipelines& pipelines, std::string prefix,
                 std::vector<gpu::TextureView> views);

  // The group of the pair, made on first use; null when either is not a frame of the
  // set. Safe from any thread.
  const gpu::BindGroup* get(std::uint32_t from, std::uint32_t to) const;

  // How many groups have been made.
  std::size_t made() const;

 private:
  gpu::Device device_;
  gpu::BindGroupLayout layout_;
  gpu::Sampler sampler_;
  std::string prefix_;
  std::vector<gpu::TextureView> views_;
  mutable std::mutex mutex_;
  mutable std::map<std::pair<std::uint32_t, std::uint32_t>, gpu::BindGroup> groups_;
};

}  // namespace quarn::element
