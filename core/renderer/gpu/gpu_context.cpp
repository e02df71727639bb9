#include "core/renderer/gpu/gpu_context.h"

#include "base/log.h"
#include "core/renderer/gpu/adapter.h"
#include "core/renderer/gpu/device.h"
#include "core/renderer/gpu/log_target.h"

namespace quarn::gpu {
namespace {

void log_adapter(const Adapter& adapter) {
  AdapterDescription description = describe_adapter(adapter);
  log::info(gpu::adapter_log_target, "GPU adapter: {} ({}, {})", description.name,
            backend_name(description.backend), adapter_type_name(description.type));
}

}  // namespace

Result<GpuContext, GpuError> set_up_gpu(const X11Window& window, std::uint32_t width, std::uint32_t height) {
  auto instance = create_instance();
  if (!instance) return fail_with(std::move(instance).error());
  if (auto probe = probe_adapter(*instance); !probe) return fail_with(std::move(probe).error());

  auto surface = create_surface(*instance, window);
  if (!surface) return fail_with(std::move(surface).error());
  auto adapter = request_adapter(*instance, &*surface);
  if (!adapter) return fail_with(std::move(adapter).error());
  log_adapter(*adapter);

  auto device = request_device(*instance, *adapter);
  if (!device) return fail_with(std::move(device).error());
  auto configuration = surface_configuration_for(*surface, *adapter, width, height);
  if (!configuration) return fail_with(std::move(configuration).error());
  if (auto configured = configure_surface(*surface, device->device, *configuration); !configured) {
    return fail_with(GpuError{GpuFailure::NoSurface,
                              fmt::format("Failed to create surface: {}", configured.error().message)});
  }
  return GpuContext{GpuDevice{std::move(*instance), std::move(*adapter), std::move(device->device),
                              std::move(device->queue)},
                    std::move(*surface), *configuration};
}

Result<GpuDevice, GpuError> set_up_headless_gpu() {
  auto instance = create_instance();
  if (!instance) return fail_with(std::move(instance).error());
  auto adapter = request_adapter(*instance);
  if (!adapter) return fail_with(std::move(adapter).error());
  auto device = request_device(*instance, *adapter);
  if (!device) return fail_with(std::move(device).error());
  return GpuDevice{std::move(*instance), std::move(*adapter), std::move(device->device),
                   std::move(device->queue)};
}

}  // namespace quarn::gpu
