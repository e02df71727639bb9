/*
 * Makes fade bind groups lazily under a mutex and keeps each (from, to) pair in a map, so that
 * later calls for the same pair return the same group.
 */
#include "core/renderer/svg/element/fade_bind_groups.h"

#include "core/renderer/gpu/text.h"

#include <fmt/format.h>

#include <array>

namespace quarn::element {

FadeBindGroups::FadeBindGroups(const gpu::Device& device, const gpu::Pipelines& pipelines, std::string prefix,
                               std::vector<gpu::TextureView> views)
    : device_(device),
      layout_(pipelines.fade_digits_layout),
      sampler_(pipelines.fade_sampler),
      prefix_(std::move(prefix)),
      views_(std::move(views)) {}

const gpu::BindGroup* FadeBindGroups::get(std::uint32_t from, std::uint32_t to) const {
  // This bounds check runs before the lock is taken; views_ is only set in the constructor.
  if (from >= views_.size() || to >= views_.size()) return nullptr;
  std::lock_guard lock(mutex_);
  // Pointers into a std::map stay valid when other pairs are inserted, so a returned pointer lives
  // as long as this object.
  if (auto found = groups_.find({from, to}); found != groups_.end()) return &found->second;
  std::array<WGPUBindGroupEntry, 3> entries{};
  for (WGPUBindGroupEntry& entry : entries) entry.size = WGPU_WHOLE_SIZE;
  entries[0].binding = 0;
  entries[0].textureView = views_[from].get();
  entries[1].binding = 1;
  entries[1].textureView = views_[to].get();
  entries[2].binding = 2;
  entries[2].sampler = sampler_.get();
  // For example, with prefix "digit", the pair (3, 4) is labelled "digit Fade 3 to 4".
  const std::string label = fmt::format("{} Fade {} to {}", prefix_, from, to);
  WGPUBindGroupDescriptor descriptor{nullptr, gpu::to_wgpu(label), layout_.get(), entries.size(), entries.data()};
  gpu::BindGroup group = gpu::BindGroup::adopt(wgpuDeviceCreateBindGroup(device_.get(), &descriptor));
  return &groups_.emplace(std::pair{from, to}, std::move(group)).first->second;
}

std::size_t FadeBindGroups::made() const {
  std::lock_guard lock(mutex_);
  return groups_.size();
}

}  // namespace quarn::element
