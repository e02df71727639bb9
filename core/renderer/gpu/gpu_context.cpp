/*
 * Builds the GPU objects for a window or for headless use, and each step returns the first failure
 * unchanged. For a window, the instance comes from the early start or from a fresh probe. The
 * surface, the adapter compatible with it, a device reused from the start or newly requested, and
 * the applied surface configuration then follow in that order.
 */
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

// The instance and the probe, its adapter released at once.
Result<GpuStart, GpuError> probe_only() {
  auto instance = create_instance();
  if (!instance) return forward_error(std::move(instance));
  if (auto probe = probe_adapter(*instance); !probe) return forward_error(std::move(probe));
  // The probe's adapter is dropped when this function returns; only the instance travels on, with
  // no adapter or device.
  return GpuStart{std::move(instance).value(), {}, std::nullopt};
}

// The started device when it is one of `adapter`'s GPU, else a new one of `adapter`.
Result<DeviceAndQueue, GpuError> device_for(GpuStart& start, const Adapter& adapter) {
  // Moving out of the optional leaves it engaged with empty handles, which set_up_gpu then resets.
  if (start.device && same_gpu(start.adapter, adapter)) return std::move(*start.device);
  return request_device(start.instance, adapter);
}

}  // namespace

Result<GpuContext, GpuError> set_up_gpu(const X11Window& window, std::uint32_t width, std::uint32_t height,
                                        GpuStartOutcome start) {
  Result<GpuStart, GpuError> began = start ? std::move(*start) : probe_only();
  if (!began) return forward_error(std::move(began));
  const Instance& instance = began->instance;

  auto surface = create_surface(instance, window);
  if (!surface) return forward_error(std::move(surface));
  auto adapter = request_adapter(instance, &*surface);
  if (!adapter) return forward_error(std::move(adapter));
  log_adapter(*adapter);

  auto device = device_for(*began, *adapter);
  if (!device) return forward_error(std::move(device));
  // Drops a started device that was not reused. Together with the next line, it also drops the
  // probe's adapter reference, so that only the surface's adapter and the chosen device stay
  // alive.
  began->device.reset();
  began->adapter = Adapter();
  auto configuration = surface_configuration_for(*surface, *adapter, width, height);
  if (!configuration) return forward_error(std::move(configuration));
  // A configuration the device rejects is reported as a surface failure, so no_gpu() stays true
  // for it.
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
  if (!instance) return forward_error(std::move(instance));
  auto adapter = request_adapter(*instance);
  if (!adapter) return forward_error(std::move(adapter));
  auto device = request_device(*instance, *adapter);
  if (!device) return forward_error(std::move(device));
  return GpuDevice{std::move(*instance), std::move(*adapter), std::move(device->device),
                   std::move(device->queue)};
}

}  // namespace quarn::gpu
