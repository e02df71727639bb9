#include "core/renderer/gpu/gpu_context.h"

#include "base/log.h"
#include "core/renderer/gpu/adapter.h"
#include "core/renderer/gpu/device.h"

namespace quarn::gpu {
namespace {

void log_adapter(const Adapter& adapter) {
  AdapterDescription description = describe_adapter(adapter);
  log::info(log::target::svg_renderer, "GPU adapter: {} ({}, {})", description.name,
            backend_name(description.backend), adapter_type_name(description.type));
}

// The instance and the probe, its adapter released at once.
Result<GpuStart, GpuError> probe_only() {
  auto instance = create_instance();
  if (!instance) return fail_with(std::move(instance).error());
  if (auto probe = probe_adapter(*instance); !probe) return fail_with(std::move(probe).error());
  return GpuStart{std::move(instance).value(), {}, std::nullopt};
}

// The started device when it is one of `adapter`'s GPU, else a new one of `adapter`.
Result<DeviceAndQueue, GpuError> device_for(GpuStart& start, const Adapter& adapter) {
  if (start.device && same_gpu(start.adapter, adapter)) return std::move(*start.device);
  return request_device(start.instance, adapter);
}

}  // namespace

Result<GpuContext, GpuError> set_up_gpu(const X11Window& window, std::uint32_t width, std::uint32_t height,
                                        GpuStartOutcome start) {
  Result<GpuStart, GpuError> began = start ? std::move(*start) : probe_only();
  if (!began) return fail_with(std::move(began).error());
  const Instance& instance = began->instance;

  auto surface = create_surface(instance, window);
  if (!surface) return fail_with(std::move(surface).error());
  auto adapter = request_adapter(instance, &*surface);
  if (!adapter) return fail_with(std::move(adapter).error());
  log_adapter(*adapter);

  auto device = device_for(*began, *adapter);
  if (!device) return fail_with(std::move(device).error());
  began->device.reset();
  began->adapter = Adapter();
  auto configuration = surface_configuration_for(*surface, *adapter, width, height);
  if (!configuration) return fail_with(std::move(configuration).error());
  if (auto configured = configure_surface(*surface, device->device, *configuration); !configured) {
    return fail_with(GpuError{GpuFailure::NoSurface,
                              fmt::format("Failed to create surface: {}", configured.error().message)});
  }
  return GpuContext{GpuDevice{std::move(began->instance), std::move(*adapter), std::move(device->device),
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
