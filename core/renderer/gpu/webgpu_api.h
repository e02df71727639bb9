/*
 * Gives C++ code typed access to the WebGPU C functions: opaque handle aliases, enums, flag
 * constants, descriptor structs and the prototypes the library exports. A caller fills a
 * descriptor struct, passes its address to a create or request function, and gets back a handle
 * that it gives up with the matching Release, while AddRef adds a reference for a second owner. An
 * extension hangs off a descriptor's nextInChain as a WGPUChainedStruct placed first in a larger
 * struct whose sType names it. Asynchronous requests take a callback info by value, return a
 * WGPUFuture, and report through the callback when its mode allows, e.g. during
 * wgpuInstanceProcessEvents.
 */
#pragma once
// Declarations of the part of the WebGPU C API that the program uses, as exported
// by the Dawn build under third_party/dawn (libwebgpu_wrapper.so). Field order,
// field types and enum values follow that build; no header ships with it.
//
// Enums are scoped C++ enums with the 32-bit underlying type of the C enums, and
// flag sets are 64-bit integers with their bits as constants, so the layouts stay
// those of the C structs while the C++ code keeps its type checks.

#include <cstddef>
#include <cstdint>

using WGPUBool = std::uint32_t;
using WGPUFlags = std::uint64_t;

using WGPUInstance = struct WGPUInstanceImpl*;
using WGPUAdapter = struct WGPUAdapterImpl*;
using WGPUDevice = struct WGPUDeviceImpl*;
using WGPUQueue = struct WGPUQueueImpl*;
using WGPUSurface = struct WGPUSurfaceImpl*;
using WGPUBuffer = struct WGPUBufferImpl*;
using WGPUTexture = struct WGPUTextureImpl*;
using WGPUTextureView = struct WGPUTextureViewImpl*;
using WGPUSampler = struct WGPUSamplerImpl*;
using WGPUBindGroupLayout = struct WGPUBindGroupLayoutImpl*;
using WGPUBindGroup = struct WGPUBindGroupImpl*;
using WGPUPipelineLayout = struct WGPUPipelineLayoutImpl*;
using WGPUShaderModule = struct WGPUShaderModuleImpl*;
using WGPURenderPipeline = struct WGPURenderPipelineImpl*;
using WGPUCommandEncoder = struct WGPUCommandEncoderImpl*;
using WGPUCommandBuffer = struct WGPUCommandBufferImpl*;
using WGPURenderPassEncoder = struct WGPURenderPassEncoderImpl*;
using WGPUQuerySet = struct WGPUQuerySetImpl*;

// As a WGPUStringView length, SIZE_MAX can never be a real byte count, so it serves as the marker
// that tells the library to scan for the terminating NUL instead.
inline constexpr std::size_t WGPU_STRLEN = SIZE_MAX;
// Passed as a buffer size, UINT64_MAX stands for the rest of the buffer from the given offset, so
// a caller need not compute size minus offset.
inline constexpr std::uint64_t WGPU_WHOLE_SIZE = UINT64_MAX;
// The value a color attachment's depthSlice must hold unless its view is a slice of a 3D texture;
// 0 would name a slice and is rejected for a 2D view.
inline constexpr std::uint32_t WGPU_DEPTH_SLICE_UNDEFINED = 0xFFFFFFFF;

// ---------------------------------------------------------------------------
// Enums

enum class WGPUSType : std::uint32_t {
  // Tags the struct a WGPUChainedStruct heads, so the library can tell from the chain alone which
  // extension struct it is reading; the tag must match the struct it heads.
  ShaderSourceWGSL = 2,
  SurfaceSourceXlibWindow = 6,
};

// Decides where a callback may run: WaitAnyOnly only inside a wait on its WGPUFuture,
// AllowProcessEvents also inside wgpuInstanceProcessEvents, and AllowSpontaneous at any time on
// any thread, so the last needs its userdata guarded against concurrent access.
enum class WGPUCallbackMode : std::uint32_t {
  WaitAnyOnly = 1,
  AllowProcessEvents = 2,
  AllowSpontaneous = 3,
};

// Success is 1, not 0, so a zero-filled status means neither outcome and a WGPUStatus must not be
// tested as a boolean.
enum class WGPUStatus : std::uint32_t { Success = 1, Error = 2 };

// Statuses arrive from the library as raw 32-bit values; a scoped enum with this underlying type
// holds any of them, so a switch over one should keep a default branch for values not named here.
enum class WGPURequestAdapterStatus : std::uint32_t {
  Success = 1,
  CallbackCancelled = 2,
  Unavailable = 3,
  Error = 4,
};

// Any status other than Success comes with a message view that the callback must copy if it keeps
// it, since the view need only last for the call.
enum class WGPURequestDeviceStatus : std::uint32_t {
  Success = 1,
  CallbackCancelled = 2,
  Error = 3,
};

// Error and Aborted leave the buffer unmapped, so the mapped-range functions are only called after
// a Success callback.
enum class WGPUMapAsyncStatus : std::uint32_t {
  Success = 1,
  CallbackCancelled = 2,
  Error = 3,
  Aborted = 4,
};

enum class WGPUQueueWorkDoneStatus : std::uint32_t {
  Success = 1,
  CallbackCancelled = 2,
  Error = 3,
};

// Validation marks a descriptor or call the library rejected, OutOfMemory an allocation it could
// not make.
enum class WGPUErrorType : std::uint32_t {
  NoError = 1,
  Validation = 2,
  OutOfMemory = 3,
  Internal = 4,
  Unknown = 5,
};

// Destroyed and CallbackCancelled follow from the program's own teardown, while Unknown and
// FailedCreation mean the device is unusable and must be created again.
enum class WGPUDeviceLostReason : std::uint32_t {
  Unknown = 1,
  Destroyed = 2,
  CallbackCancelled = 3,
  FailedCreation = 4,
};

// In WGPURequestAdapterOptions, Undefined asks for the default, Core, while Compatibility also
// accepts adapters with fewer capabilities.
enum class WGPUFeatureLevel : std::uint32_t { Undefined = 0, Compatibility = 1, Core = 2 };

enum class WGPUPowerPreference : std::uint32_t { Undefined = 0, LowPower = 1, HighPerformance = 2 };

// Undefined lets the library choose a backend; Null is a backend with no GPU behind it.
enum class WGPUBackendType : std::uint32_t {
  Undefined = 0,
  Null = 1,
  WebGPU = 2,
  D3D11 = 3,
  D3D12 = 4,
  Metal = 5,
  Vulkan = 6,
  OpenGL = 7,
  OpenGLES = 8,
};

enum class WGPUAdapterType : std::uint32_t {
  DiscreteGPU = 1,
  IntegratedGPU = 2,
  CPU = 3,
  Unknown = 4,
};

// Sits in the library's own extension range, far above the standard feature numbers; a device has
// it only if it was listed in requiredFeatures, which needs wgpuAdapterHasFeature to report it
// first.
enum class WGPUFeatureName : std::uint32_t {
  ImplicitDeviceSynchronization = 0x00050004,
};

// Each sRGB entry is its linear format's number plus one (RGBA8Unorm 18, RGBA8UnormSrgb 19;
// BGRA8Unorm 23, BGRA8UnormSrgb 24). The block-compressed formats are only usable on a device
// created with the matching texture-compression feature.
enum class WGPUTextureFormat : std::uint32_t {
  Undefined = 0,
  RGBA8Unorm = 18,
  RGBA8UnormSrgb = 19,
  BGRA8Unorm = 23,
  BGRA8UnormSrgb = 24,
  RGB10A2Unorm = 26,
  RGBA16Float = 34,
  BC1RGBAUnormSrgb = 45,
  BC2RGBAUnormSrgb = 47,
  BC3RGBAUnormSrgb = 49,
  BC7RGBAUnormSrgb = 57,
  ETC2RGB8UnormSrgb = 59,
  ETC2RGB8A1UnormSrgb = 61,
  ETC2RGBA8UnormSrgb = 63,
  ASTC4x4UnormSrgb = 69,
  ASTC5x4UnormSrgb = 71,
  ASTC5x5UnormSrgb = 73,
  ASTC6x5UnormSrgb = 75,
  ASTC6x6UnormSrgb = 77,
  ASTC8x5UnormSrgb = 79,
  ASTC8x6UnormSrgb = 81,
  ASTC8x8UnormSrgb = 83,
  ASTC10x5UnormSrgb = 85,
  ASTC10x6UnormSrgb = 87,
  ASTC10x8UnormSrgb = 89,
  ASTC10x10UnormSrgb = 91,
  ASTC12x10UnormSrgb = 93,
  ASTC12x12UnormSrgb = 95,
};

enum class WGPUTextureDimension : std::uint32_t { Dim1D = 1, Dim2D = 2, Dim3D = 3 };
// Undefined lets the library derive the view dimension, which for a 2D texture is View2D.
enum class WGPUTextureViewDimension : std::uint32_t { Undefined = 0, View2D = 2 };
enum class WGPUTextureAspect : std::uint32_t { All = 1 };

// Fifo waits for vertical blank and is the one mode every surface supports; Undefined in a surface
// configuration selects it. Mailbox and Immediate must appear in the surface's presentModes before
// being configured.
enum class WGPUPresentMode : std::uint32_t {
  Undefined = 0,
  Fifo = 1,
  FifoRelaxed = 2,
  Immediate = 3,
  Mailbox = 4,
};

// Auto lets the library pick a mode the surface supports; the others must be among the surface's
// alphaModes. Premultiplied expects color already multiplied by alpha.
enum class WGPUCompositeAlphaMode : std::uint32_t {
  Auto = 0,
  Opaque = 1,
  Premultiplied = 2,
  Unpremultiplied = 3,
  Inherit = 4,
};

// SuccessOptimal and SuccessSuboptimal both hand out a texture that can be drawn and presented;
// Suboptimal, Outdated and Lost call for wgpuSurfaceConfigure again, e.g. after a window resize,
// and Timeout for skipping the frame.
enum class WGPUSurfaceGetCurrentTextureStatus : std::uint32_t {
  SuccessOptimal = 1,
  SuccessSuboptimal = 2,
  Timeout = 3,
  Outdated = 4,
  Lost = 5,
  Error = 6,
};

// Undefined address and filter modes in a sampler descriptor fall back to ClampToEdge and Nearest,
// so a zero-filled descriptor gives an unfiltered, clamped sampler.
enum class WGPUAddressMode : std::uint32_t { Undefined = 0, ClampToEdge = 1, Repeat = 2 };
enum class WGPUFilterMode : std::uint32_t { Undefined = 0, Nearest = 1, Linear = 2 };
enum class WGPUMipmapFilterMode : std::uint32_t { Undefined = 0, Nearest = 1, Linear = 2 };
// Undefined makes a sampler that does not compare, the kind a color texture is sampled with.
enum class WGPUCompareFunction : std::uint32_t { Undefined = 0 };

// In a bind group layout entry, the kinds of binding an entry does not use are
// BindingNotUsed (0); Undefined (1) would ask for the default kind.
enum class WGPUBufferBindingType : std::uint32_t { BindingNotUsed = 0, Uniform = 2 };
// A Filtering sampler may not be paired with an UnfilterableFloat texture in one pipeline;
// NonFiltering fits both sample types.
enum class WGPUSamplerBindingType : std::uint32_t { BindingNotUsed = 0, Filtering = 2, NonFiltering = 3 };
enum class WGPUTextureSampleType : std::uint32_t { BindingNotUsed = 0, Float = 2, UnfilterableFloat = 3 };
enum class WGPUStorageTextureAccess : std::uint32_t { BindingNotUsed = 0 };

enum class WGPUVertexStepMode : std::uint32_t { Vertex = 1 };
// Float32x3 takes 12 bytes and Float32x2 8, which sets the offsets in a WGPUVertexAttribute list.
enum class WGPUVertexFormat : std::uint32_t { Float32x2 = 29, Float32x3 = 30 };
enum class WGPUPrimitiveTopology : std::uint32_t { TriangleList = 4 };
// Undefined is the stripIndexFormat a TriangleList needs; Uint16 indices take 2 bytes each, so
// index buffer offsets go in steps of 2.
enum class WGPUIndexFormat : std::uint32_t { Undefined = 0, Uint16 = 1 };
enum class WGPUFrontFace : std::uint32_t { CCW = 1 };
// Zero is not None here; with CCW front faces, Back culls triangles whose vertices appear
// clockwise on screen.
enum class WGPUCullMode : std::uint32_t { None = 1, Back = 3 };
enum class WGPUBlendOperation : std::uint32_t { Add = 1 };
// Constant takes its factor from the color last set with wgpuRenderPassEncoderSetBlendConstant in
// the pass; One with OneMinusSrcAlpha is the usual pair for premultiplied-alpha color.
enum class WGPUBlendFactor : std::uint32_t { Zero = 1, One = 2, OneMinusSrcAlpha = 6, Constant = 12 };
// Clear fills the attachment with its clearValue at the start of the pass; Load keeps what the
// texture already holds.
enum class WGPULoadOp : std::uint32_t { Load = 1, Clear = 2 };
enum class WGPUStoreOp : std::uint32_t { Store = 1 };

// ---------------------------------------------------------------------------
// Flag sets

struct WGPUBufferUsage {
  // A buffer with MapRead may otherwise only carry CopyDst, and one with MapWrite only CopySrc, so
  // reading back texels goes texture, then a CopyDst | MapRead buffer, then wgpuBufferMapAsync.
  static constexpr WGPUFlags MapRead = 0x01;
  static constexpr WGPUFlags MapWrite = 0x02;
  static constexpr WGPUFlags CopySrc = 0x04;
  static constexpr WGPUFlags CopyDst = 0x08;
  static constexpr WGPUFlags Index = 0x10;
  static constexpr WGPUFlags Vertex = 0x20;
  static constexpr WGPUFlags Uniform = 0x40;
};

struct WGPUTextureUsage {
  // TextureBinding lets a view be sampled through a bind group, and RenderAttachment lets it be a
  // render-pass target or a configured surface's texture; bit 0x08 has no name here.
  static constexpr WGPUFlags CopySrc = 0x01;
  static constexpr WGPUFlags CopyDst = 0x02;
  static constexpr WGPUFlags TextureBinding = 0x04;
  static constexpr WGPUFlags RenderAttachment = 0x10;
};

struct WGPUShaderStage {
  // Used as a bind group layout entry's visibility; a binding read by both shaders needs Vertex |
  // Fragment, 0x3.
  static constexpr WGPUFlags Vertex = 0x1;
  static constexpr WGPUFlags Fragment = 0x2;
};

struct WGPUColorWriteMask {
  static constexpr WGPUFlags Red = 0x1;
  static constexpr WGPUFlags Green = 0x2;
  static constexpr WGPUFlags Blue = 0x4;
  static constexpr WGPUFlags Alpha = 0x8;
  // All is Red | Green | Blue | Alpha (0x1 | 0x2 | 0x4 | 0x8 = 0xF); a mask of 0 would draw but
  // change no channel.
  static constexpr WGPUFlags All = 0xF;
};

struct WGPUMapMode {
  // Read is the only mode named; it needs a buffer made with WGPUBufferUsage::MapRead.
  static constexpr WGPUFlags Read = 0x1;
};

// ---------------------------------------------------------------------------
// Structs

// A text: `length` bytes at `data`; a length of WGPU_STRLEN means NUL-terminated,
// and {nullptr, WGPU_STRLEN} means no text at all.
struct WGPUStringView {
  const char* data;
  std::size_t length;
};

// An extension struct puts this as its first member, so its address doubles as a
// WGPUChainedStruct*; next links a further extension, or is null at the end of the chain.
struct WGPUChainedStruct {
  const WGPUChainedStruct* next;
  WGPUSType sType;
};

// The output form, with a non-const next, for structs the library fills in, such as
// WGPUAdapterInfo and WGPUSurfaceCapabilities.
struct WGPUChainedStructOut {
  WGPUChainedStructOut* next;
  WGPUSType sType;
};

// Returned by the asynchronous requests declared below; the id names the pending operation when
// waiting on it.
struct WGPUFuture {
  std::uint64_t id;
};

extern "C" {
using WGPURequestAdapterCallback = void (*)(WGPURequestAdapterStatus status, WGPUAdapter adapter,
                                            WGPUStringView message, void* userdata1, void* userdata2);
using WGPURequestDeviceCallback = void (*)(WGPURequestDeviceStatus status, WGPUDevice device,
                                           WGPUStringView message, void* userdata1, void* userdata2);
using WGPUDeviceLostCallback = void (*)(const WGPUDevice* device, WGPUDeviceLostReason reason,
                                        WGPUStringView message, void* userdata1, void* userdata2);
using WGPUUncapturedErrorCallback = void (*)(const WGPUDevice* device, WGPUErrorType type,
                                             WGPUStringView message, void* userdata1, void* userdata2);
using WGPUQueueWorkDoneCallback = void (*)(WGPUQueueWorkDoneStatus status, WGPUStringView message,
                                           void* userdata1, void* userdata2);
using WGPUBufferMapCallback = void (*)(WGPUMapAsyncStatus status, WGPUStringView message,
                                       void* userdata1, void* userdata2);
}

// The library hands userdata1 and userdata2 back to the callback untouched, so whatever they point
// to must stay alive until the callback has run, which for WaitAnyOnly and AllowProcessEvents
// means until the program waits or processes events.
struct WGPURequestAdapterCallbackInfo {
  const WGPUChainedStruct* nextInChain;
  WGPUCallbackMode mode;
  WGPURequestAdapterCallback callback;
  void* userdata1;
  void* userdata2;
};

struct WGPURequestDeviceCallbackInfo {
  const WGPUChainedStruct* nextInChain;
  WGPUCallbackMode mode;
  WGPURequestDeviceCallback callback;
  void* userdata1;
  void* userdata2;
};

struct WGPUDeviceLostCallbackInfo {
  const WGPUChainedStruct* nextInChain;
  WGPUCallbackMode mode;
  WGPUDeviceLostCallback callback;
  void* userdata1;
  void* userdata2;
};

// Has no mode, since uncaptured errors are reported as they occur; the struct is therefore 8 bytes
// shorter than the other callback infos and its callback sits at offset 8 rather than 16.
struct WGPUUncapturedErrorCallbackInfo {
  const WGPUChainedStruct* nextInChain;
  WGPUUncapturedErrorCallback callback;
  void* userdata1;
  void* userdata2;
};

struct WGPUBufferMapCallbackInfo {
  const WGPUChainedStruct* nextInChain;
  WGPUCallbackMode mode;
  WGPUBufferMapCallback callback;
  void* userdata1;
  void* userdata2;
};

struct WGPUQueueWorkDoneCallbackInfo {
  const WGPUChainedStruct* nextInChain;
  WGPUCallbackMode mode;
  WGPUQueueWorkDoneCallback callback;
  void* userdata1;
  void* userdata2;
};

// compatibleSurface asks for an adapter that can present to that surface and may be null;
// Undefined backendType and powerPreference let the library choose, and a nonzero
// forceFallbackAdapter asks for the fallback adapter.
struct WGPURequestAdapterOptions {
  const WGPUChainedStruct* nextInChain;
  WGPUFeatureLevel featureLevel;
  WGPUPowerPreference powerPreference;
  WGPUBool forceFallbackAdapter;
  WGPUBackendType backendType;
  WGPUSurface compatibleSurface;
};

// After wgpuAdapterGetInfo returns Success, the four string views point into memory the library
// owns and are not promised to end in NUL, so read them by length and pass the filled struct to
// wgpuAdapterInfoFreeMembers when done.
struct WGPUAdapterInfo {
  WGPUChainedStructOut* nextInChain;
  WGPUStringView vendor;
  WGPUStringView architecture;
  WGPUStringView device;
  WGPUStringView description;
  WGPUBackendType backendType;
  WGPUAdapterType adapterType;
  std::uint32_t vendorID;
  std::uint32_t deviceID;
  std::uint32_t subgroupMinSize;
  std::uint32_t subgroupMaxSize;
};

struct WGPULimits;  // only ever passed as a null pointer (the default limits)

struct WGPUQueueDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
};

// requiredFeatures points at requiredFeatureCount entries; asking for one the adapter lacks makes
// the device request fail. The lost and error callbacks are held by value inside the descriptor.
struct WGPUDeviceDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
  std::size_t requiredFeatureCount;
  const WGPUFeatureName* requiredFeatures;
  const WGPULimits* requiredLimits;
  WGPUQueueDescriptor defaultQueue;
  WGPUDeviceLostCallbackInfo deviceLostCallbackInfo;
  WGPUUncapturedErrorCallbackInfo uncapturedErrorCallbackInfo;
};

struct WGPUInstanceDescriptor;  // only ever passed as a null pointer (the defaults)

// The window itself comes through nextInChain, pointing at the chain member of a
// WGPUSurfaceSourceXlibWindow tagged SurfaceSourceXlibWindow.
struct WGPUSurfaceDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
};

// display holds the Xlib Display pointer and window the X window ID, widened to 64 bits.
struct WGPUSurfaceSourceXlibWindow {
  WGPUChainedStruct chain;
  void* display;
  std::uint64_t window;
};

// Filled by wgpuSurfaceGetCapabilities for one adapter; the three arrays belong to the library
// until wgpuSurfaceCapabilitiesFreeMembers, and formats lists the preferred format first.
struct WGPUSurfaceCapabilities {
  WGPUChainedStructOut* nextInChain;
  WGPUFlags usages;
  std::size_t formatCount;
  const WGPUTextureFormat* formats;
  std::size_t presentModeCount;
  const WGPUPresentMode* presentModes;
  std::size_t alphaModeCount;
  const WGPUCompositeAlphaMode* alphaModes;
};

// usage must be a subset of the capabilities' usages, format one of their formats, and width and
// height the window's nonzero pixel size; after a resize the surface is configured again with the
// new size.
struct WGPUSurfaceConfiguration {
  const WGPUChainedStruct* nextInChain;
  WGPUDevice device;
  WGPUTextureFormat format;
  WGPUFlags usage;
  std::uint32_t width;
  std::uint32_t height;
  std::size_t viewFormatCount;
  const WGPUTextureFormat* viewFormats;
  WGPUCompositeAlphaMode alphaMode;
  WGPUPresentMode presentMode;
};

// texture is only usable when status is SuccessOptimal or SuccessSuboptimal; it is shown with
// wgpuSurfacePresent and its reference then released.
struct WGPUSurfaceTexture {
  WGPUChainedStructOut* nextInChain;
  WGPUTexture texture;
  WGPUSurfaceGetCurrentTextureStatus status;
};

// With mappedAtCreation nonzero, size must be a multiple of 4; the buffer starts mapped for
// writing and must be unmapped before the GPU uses it.
struct WGPUBufferDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
  WGPUFlags usage;
  std::uint64_t size;
  WGPUBool mappedAtCreation;
};

// A 2D texture uses depthOrArrayLayers 1; 0 makes an empty extent.
struct WGPUExtent3D {
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t depthOrArrayLayers;
};

struct WGPUOrigin3D {
  std::uint32_t x;
  std::uint32_t y;
  std::uint32_t z;
};

// mipLevelCount and sampleCount are 1 for a plain texture, and 0 is rejected; viewFormats lists
// extra formats views may use, e.g. the sRGB form of an RGBA8Unorm texture.
struct WGPUTextureDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
  WGPUFlags usage;
  WGPUTextureDimension dimension;
  WGPUExtent3D size;
  WGPUTextureFormat format;
  std::uint32_t mipLevelCount;
  std::uint32_t sampleCount;
  std::size_t viewFormatCount;
  const WGPUTextureFormat* viewFormats;
};

struct WGPUTextureViewDescriptor;  // only ever passed as a null pointer (the default view)

// lodMaxClamp bounds the mip levels read, so with both clamps 0 only level 0 is sampled;
// maxAnisotropy must be at least 1, and above 1 needs Linear for all three filters.
struct WGPUSamplerDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
  WGPUAddressMode addressModeU;
  WGPUAddressMode addressModeV;
  WGPUAddressMode addressModeW;
  WGPUFilterMode magFilter;
  WGPUFilterMode minFilter;
  WGPUMipmapFilterMode mipmapFilter;
  float lodMinClamp;
  float lodMaxClamp;
  WGPUCompareFunction compare;
  std::uint16_t maxAnisotropy;
};

// minBindingSize 0 leaves the size check to draw time; otherwise the bound range must be at least
// that many bytes, e.g. 80 for a range read as the 80-byte Transform uniform.
struct WGPUBufferBindingLayout {
  const WGPUChainedStruct* nextInChain;
  WGPUBufferBindingType type;
  WGPUBool hasDynamicOffset;
  std::uint64_t minBindingSize;
};

struct WGPUSamplerBindingLayout {
  const WGPUChainedStruct* nextInChain;
  WGPUSamplerBindingType type;
};

struct WGPUTextureBindingLayout {
  const WGPUChainedStruct* nextInChain;
  WGPUTextureSampleType sampleType;
  WGPUTextureViewDimension viewDimension;
  WGPUBool multisampled;
};

struct WGPUStorageTextureBindingLayout {
  const WGPUChainedStruct* nextInChain;
  WGPUStorageTextureAccess access;
  WGPUTextureFormat format;
  WGPUTextureViewDimension viewDimension;
};

// binding matches the shader's @binding number; exactly one of buffer, sampler, texture and
// storageTexture names a kind, while the other three keep BindingNotUsed, which a zero-filled
// entry already has.
struct WGPUBindGroupLayoutEntry {
  const WGPUChainedStruct* nextInChain;
  std::uint32_t binding;
  WGPUFlags visibility;
  std::uint32_t bindingArraySize;  // 0: not an array
  WGPUBufferBindingLayout buffer;
  WGPUSamplerBindingLayout sampler;
  WGPUTextureBindingLayout texture;
  WGPUStorageTextureBindingLayout storageTexture;
};

struct WGPUBindGroupLayoutDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
  std::size_t entryCount;
  const WGPUBindGroupLayoutEntry* entries;
};

// Only the member matching the layout entry's kind is set and the other handles stay null; size
// WGPU_WHOLE_SIZE binds from offset to the buffer's end.
struct WGPUBindGroupEntry {
  const WGPUChainedStruct* nextInChain;
  std::uint32_t binding;
  WGPUBuffer buffer;
  std::uint64_t offset;
  std::uint64_t size;
  WGPUSampler sampler;
  WGPUTextureView textureView;
};

struct WGPUBindGroupDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
  WGPUBindGroupLayout layout;
  std::size_t entryCount;
  const WGPUBindGroupEntry* entries;
};

// A layout's index in bindGroupLayouts is the @group number the shaders use and the groupIndex
// passed to wgpuRenderPassEncoderSetBindGroup; immediateSize 0 reserves no immediate data.
struct WGPUPipelineLayoutDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
  std::size_t bindGroupLayoutCount;
  const WGPUBindGroupLayout* bindGroupLayouts;
  std::uint32_t immediateSize;
};

// The source comes through nextInChain, pointing at the chain member of a WGPUShaderSourceWGSL
// tagged ShaderSourceWGSL.
struct WGPUShaderModuleDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
};

struct WGPUShaderSourceWGSL {
  WGPUChainedStruct chain;
  WGPUStringView code;
};

// Sets a pipeline-overridable constant of the shader, named by key.
struct WGPUConstantEntry {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView key;
  double value;
};

// offset is in bytes within one vertex: for a Float32x3 position at 0 and a Float32x2 coordinate
// after it, the second offset is 12 and the buffer's arrayStride 20.
struct WGPUVertexAttribute {
  const WGPUChainedStruct* nextInChain;
  WGPUVertexFormat format;
  std::uint64_t offset;
  std::uint32_t shaderLocation;
};

struct WGPUVertexBufferLayout {
  const WGPUChainedStruct* nextInChain;
  WGPUVertexStepMode stepMode;
  std::uint64_t arrayStride;
  std::size_t attributeCount;
  const WGPUVertexAttribute* attributes;
};

// An entryPoint of {nullptr, WGPU_STRLEN} picks the module's entry point for that stage, which
// works only if it has exactly one.
struct WGPUVertexState {
  const WGPUChainedStruct* nextInChain;
  WGPUShaderModule module;
  WGPUStringView entryPoint;
  std::size_t constantCount;
  const WGPUConstantEntry* constants;
  std::size_t bufferCount;
  const WGPUVertexBufferLayout* buffers;
};

struct WGPUPrimitiveState {
  const WGPUChainedStruct* nextInChain;
  WGPUPrimitiveTopology topology;
  WGPUIndexFormat stripIndexFormat;
  WGPUFrontFace frontFace;
  WGPUCullMode cullMode;
  WGPUBool unclippedDepth;
};

struct WGPUDepthStencilState;  // only ever passed as a null pointer (no depth or stencil)

// Without multisampling, count is 1 and mask 0xFFFFFFFF; a mask of 0 would drop every sample.
struct WGPUMultisampleState {
  const WGPUChainedStruct* nextInChain;
  std::uint32_t count;
  std::uint32_t mask;
  WGPUBool alphaToCoverageEnabled;
};

struct WGPUBlendComponent {
  WGPUBlendOperation operation;
  WGPUBlendFactor srcFactor;
  WGPUBlendFactor dstFactor;
};

struct WGPUBlendState {
  WGPUBlendComponent color;
  WGPUBlendComponent alpha;
};

// A null blend writes the fragment color over the target unblended; format must equal the
// attachment's format, e.g. the format the surface was configured with.
struct WGPUColorTargetState {
  const WGPUChainedStruct* nextInChain;
  WGPUTextureFormat format;
  const WGPUBlendState* blend;
  WGPUFlags writeMask;
};

struct WGPUFragmentState {
  const WGPUChainedStruct* nextInChain;
  WGPUShaderModule module;
  WGPUStringView entryPoint;
  std::size_t constantCount;
  const WGPUConstantEntry* constants;
  std::size_t targetCount;
  const WGPUColorTargetState* targets;
};

// A null layout makes the library derive one from the shaders, and a null fragment gives a
// pipeline with no fragment stage.
struct WGPURenderPipelineDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
  WGPUPipelineLayout layout;
  WGPUVertexState vertex;
  WGPUPrimitiveState primitive;
  const WGPUDepthStencilState* depthStencil;
  WGPUMultisampleState multisample;
  const WGPUFragmentState* fragment;
};

struct WGPUCommandEncoderDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
};

struct WGPUCommandBufferDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
};

struct WGPUColor {
  double r;
  double g;
  double b;
  double a;
};

// For a 2D view, depthSlice must be WGPU_DEPTH_SLICE_UNDEFINED; resolveTarget stays null without
// multisampling, and clearValue is read only with loadOp Clear.
struct WGPURenderPassColorAttachment {
  const WGPUChainedStruct* nextInChain;
  WGPUTextureView view;
  std::uint32_t depthSlice;
  WGPUTextureView resolveTarget;
  WGPULoadOp loadOp;
  WGPUStoreOp storeOp;
  WGPUColor clearValue;
};

struct WGPURenderPassDepthStencilAttachment;  // only ever a null pointer
struct WGPUPassTimestampWrites;               // only ever a null pointer

// A null occlusionQuerySet and null depth-stencil and timestamp pointers give a pass with color
// attachments only.
struct WGPURenderPassDescriptor {
  const WGPUChainedStruct* nextInChain;
  WGPUStringView label;
  std::size_t colorAttachmentCount;
  const WGPURenderPassColorAttachment* colorAttachments;
  const WGPURenderPassDepthStencilAttachment* depthStencilAttachment;
  WGPUQuerySet occlusionQuerySet;
  const WGPUPassTimestampWrites* timestampWrites;
};

// origin and the copy extent are in texels; mipLevel 0 is the full-size level and aspect All
// covers the whole color texture.
struct WGPUTexelCopyTextureInfo {
  WGPUTexture texture;
  std::uint32_t mipLevel;
  WGPUOrigin3D origin;
  WGPUTextureAspect aspect;
};

// In encoder copies between textures and buffers, bytesPerRow must be a multiple of 256: a
// 100-texel RGBA8 row of 400 bytes pads to 512, and a buffer read back row by row must skip that
// padding; wgpuQueueWriteTexture has no such rule.
struct WGPUTexelCopyBufferLayout {
  std::uint64_t offset;
  std::uint32_t bytesPerRow;
  std::uint32_t rowsPerImage;
};

struct WGPUTexelCopyBufferInfo {
  WGPUTexelCopyBufferLayout layout;
  WGPUBuffer buffer;
};

// ---------------------------------------------------------------------------
// Functions

extern "C" {

// A null descriptor gives an instance with default settings, from which surfaces are made and
// adapters requested.
WGPUInstance wgpuCreateInstance(const WGPUInstanceDescriptor* descriptor);
// The callback fires according to callbackInfo.mode; with AllowProcessEvents the program calls
// wgpuInstanceProcessEvents until it has.
WGPUFuture wgpuInstanceRequestAdapter(WGPUInstance instance, const WGPURequestAdapterOptions* options,
                                      WGPURequestAdapterCallbackInfo callbackInfo);
void wgpuInstanceProcessEvents(WGPUInstance instance);
WGPUSurface wgpuInstanceCreateSurface(WGPUInstance instance, const WGPUSurfaceDescriptor* descriptor);
void wgpuInstanceAddRef(WGPUInstance instance);
void wgpuInstanceRelease(WGPUInstance instance);

WGPUStatus wgpuAdapterGetInfo(WGPUAdapter adapter, WGPUAdapterInfo* info);
// Releases the strings of an info filled by wgpuAdapterGetInfo; the struct goes by value, and its
// views must not be read afterwards.
void wgpuAdapterInfoFreeMembers(WGPUAdapterInfo info);
WGPUBool wgpuAdapterHasFeature(WGPUAdapter adapter, WGPUFeatureName feature);
WGPUFuture wgpuAdapterRequestDevice(WGPUAdapter adapter, const WGPUDeviceDescriptor* descriptor,
                                    WGPURequestDeviceCallbackInfo callbackInfo);
void wgpuAdapterAddRef(WGPUAdapter adapter);
void wgpuAdapterRelease(WGPUAdapter adapter);

// The create functions return a handle holding one reference, given back with the matching
// Release.
WGPUBuffer wgpuDeviceCreateBuffer(WGPUDevice device, const WGPUBufferDescriptor* descriptor);
WGPUTexture wgpuDeviceCreateTexture(WGPUDevice device, const WGPUTextureDescriptor* descriptor);
WGPUSampler wgpuDeviceCreateSampler(WGPUDevice device, const WGPUSamplerDescriptor* descriptor);
WGPUBindGroupLayout wgpuDeviceCreateBindGroupLayout(WGPUDevice device,
                                                    const WGPUBindGroupLayoutDescriptor* descriptor);
WGPUBindGroup wgpuDeviceCreateBindGroup(WGPUDevice device, const WGPUBindGroupDescriptor* descriptor);
WGPUPipelineLayout wgpuDeviceCreatePipelineLayout(WGPUDevice device,
                                                  const WGPUPipelineLayoutDescriptor* descriptor);
WGPUShaderModule wgpuDeviceCreateShaderModule(WGPUDevice device, const WGPUShaderModuleDescriptor* descriptor);
WGPURenderPipeline wgpuDeviceCreateRenderPipeline(WGPUDevice device,
                                                  const WGPURenderPipelineDescriptor* descriptor);
WGPUCommandEncoder wgpuDeviceCreateCommandEncoder(WGPUDevice device,
                                                  const WGPUCommandEncoderDescriptor* descriptor);
WGPUQueue wgpuDeviceGetQueue(WGPUDevice device);
WGPUBool wgpuDeviceHasFeature(WGPUDevice device, WGPUFeatureName feature);
void wgpuDeviceAddRef(WGPUDevice device);
void wgpuDeviceRelease(WGPUDevice device);

// offset and size must be multiples of 4; the data is copied before the call returns, so the
// caller may reuse its memory at once.
void wgpuQueueWriteBuffer(WGPUQueue queue, WGPUBuffer buffer, std::uint64_t offset, const void* data,
                          std::size_t size);
// Copies the data the same way; dataSize must cover layout->offset plus the rows and images that
// writeSize spans.
void wgpuQueueWriteTexture(WGPUQueue queue, const WGPUTexelCopyTextureInfo* destination, const void* data,
                           std::size_t dataSize, const WGPUTexelCopyBufferLayout* layout,
                           const WGPUExtent3D* writeSize);
// Submitted command buffers are consumed and cannot be submitted again.
void wgpuQueueSubmit(WGPUQueue queue, std::size_t commandCount, const WGPUCommandBuffer* commands);
// The callback reports when the work submitted before this call has finished, e.g. before mapping
// a buffer a copy wrote into.
WGPUFuture wgpuQueueOnSubmittedWorkDone(WGPUQueue queue, WGPUQueueWorkDoneCallbackInfo callbackInfo);
void wgpuQueueAddRef(WGPUQueue queue);
void wgpuQueueRelease(WGPUQueue queue);

// offset must be a multiple of 8 and size of 4; after a Success callback,
// wgpuBufferGetConstMappedRange gives the bytes, valid until wgpuBufferUnmap.
WGPUFuture wgpuBufferMapAsync(WGPUBuffer buffer, WGPUFlags mode, std::size_t offset, std::size_t size,
                              WGPUBufferMapCallbackInfo callbackInfo);
void* wgpuBufferGetMappedRange(WGPUBuffer buffer, std::size_t offset, std::size_t size);
const void* wgpuBufferGetConstMappedRange(WGPUBuffer buffer, std::size_t offset, std::size_t size);
void wgpuBufferUnmap(WGPUBuffer buffer);
void wgpuBufferAddRef(WGPUBuffer buffer);
void wgpuBufferRelease(WGPUBuffer buffer);

// A null descriptor gives a view of the whole texture in its own format.
WGPUTextureView wgpuTextureCreateView(WGPUTexture texture, const WGPUTextureViewDescriptor* descriptor);
std::uint32_t wgpuTextureGetWidth(WGPUTexture texture);
std::uint32_t wgpuTextureGetHeight(WGPUTexture texture);
WGPUTextureFormat wgpuTextureGetFormat(WGPUTexture texture);
void wgpuTextureAddRef(WGPUTexture texture);
void wgpuTextureRelease(WGPUTexture texture);

void wgpuTextureViewAddRef(WGPUTextureView view);
void wgpuTextureViewRelease(WGPUTextureView view);
void wgpuSamplerAddRef(WGPUSampler sampler);
void wgpuSamplerRelease(WGPUSampler sampler);
void wgpuBindGroupLayoutAddRef(WGPUBindGroupLayout layout);
void wgpuBindGroupLayoutRelease(WGPUBindGroupLayout layout);
void wgpuBindGroupAddRef(WGPUBindGroup group);
void wgpuBindGroupRelease(WGPUBindGroup group);
void wgpuPipelineLayoutAddRef(WGPUPipelineLayout layout);
void wgpuPipelineLayoutRelease(WGPUPipelineLayout layout);
void wgpuShaderModuleAddRef(WGPUShaderModule module);
void wgpuShaderModuleRelease(WGPUShaderModule module);
void wgpuRenderPipelineAddRef(WGPURenderPipeline pipeline);
void wgpuRenderPipelineRelease(WGPURenderPipeline pipeline);

// The pass must be ended with wgpuRenderPassEncoderEnd before the encoder records anything else or
// is finished.
WGPURenderPassEncoder wgpuCommandEncoderBeginRenderPass(WGPUCommandEncoder encoder,
                                                        const WGPURenderPassDescriptor* descriptor);
void wgpuCommandEncoderCopyTextureToBuffer(WGPUCommandEncoder encoder, const WGPUTexelCopyTextureInfo* source,
                                           const WGPUTexelCopyBufferInfo* destination,
                                           const WGPUExtent3D* copySize);
void wgpuCommandEncoderCopyBufferToTexture(WGPUCommandEncoder encoder, const WGPUTexelCopyBufferInfo* source,
                                           const WGPUTexelCopyTextureInfo* destination,
                                           const WGPUExtent3D* copySize);
void wgpuCommandEncoderCopyTextureToTexture(WGPUCommandEncoder encoder, const WGPUTexelCopyTextureInfo* source,
                                            const WGPUTexelCopyTextureInfo* destination,
                                            const WGPUExtent3D* copySize);
// After Finish the encoder takes no more commands; the returned command buffer goes to
// wgpuQueueSubmit.
WGPUCommandBuffer wgpuCommandEncoderFinish(WGPUCommandEncoder encoder,
                                           const WGPUCommandBufferDescriptor* descriptor);
void wgpuCommandEncoderAddRef(WGPUCommandEncoder encoder);
void wgpuCommandEncoderRelease(WGPUCommandEncoder encoder);
void wgpuCommandBufferAddRef(WGPUCommandBuffer commands);
void wgpuCommandBufferRelease(WGPUCommandBuffer commands);

void wgpuRenderPassEncoderSetPipeline(WGPURenderPassEncoder pass, WGPURenderPipeline pipeline);
// With no dynamic offsets, pass 0 and null.
void wgpuRenderPassEncoderSetBindGroup(WGPURenderPassEncoder pass, std::uint32_t groupIndex, WGPUBindGroup group,
                                       std::size_t dynamicOffsetCount, const std::uint32_t* dynamicOffsets);
void wgpuRenderPassEncoderSetVertexBuffer(WGPURenderPassEncoder pass, std::uint32_t slot, WGPUBuffer buffer,
                                          std::uint64_t offset, std::uint64_t size);
void wgpuRenderPassEncoderSetIndexBuffer(WGPURenderPassEncoder pass, WGPUBuffer buffer, WGPUIndexFormat format,
                                         std::uint64_t offset, std::uint64_t size);
// The rectangle must lie within the render target; pixels outside it are left undrawn.
void wgpuRenderPassEncoderSetScissorRect(WGPURenderPassEncoder pass, std::uint32_t x, std::uint32_t y,
                                         std::uint32_t width, std::uint32_t height);
void wgpuRenderPassEncoderSetBlendConstant(WGPURenderPassEncoder pass, const WGPUColor* color);
void wgpuRenderPassEncoderDraw(WGPURenderPassEncoder pass, std::uint32_t vertexCount, std::uint32_t instanceCount,
                               std::uint32_t firstVertex, std::uint32_t firstInstance);
// baseVertex is added to each index before the vertex is fetched, which is why it is signed.
void wgpuRenderPassEncoderDrawIndexed(WGPURenderPassEncoder pass, std::uint32_t indexCount,
                                      std::uint32_t instanceCount, std::uint32_t firstIndex,
                                      std::int32_t baseVertex, std::uint32_t firstInstance);
void wgpuRenderPassEncoderEnd(WGPURenderPassEncoder pass);
void wgpuRenderPassEncoderAddRef(WGPURenderPassEncoder pass);
void wgpuRenderPassEncoderRelease(WGPURenderPassEncoder pass);

WGPUStatus wgpuSurfaceGetCapabilities(WGPUSurface surface, WGPUAdapter adapter,
                                      WGPUSurfaceCapabilities* capabilities);
void wgpuSurfaceCapabilitiesFreeMembers(WGPUSurfaceCapabilities capabilities);
// Calling it again replaces the previous configuration, which is how a new window size is applied.
void wgpuSurfaceConfigure(WGPUSurface surface, const WGPUSurfaceConfiguration* configuration);
void wgpuSurfaceUnconfigure(WGPUSurface surface);
// Fills surfaceTexture; its status decides whether the texture may be used.
void wgpuSurfaceGetCurrentTexture(WGPUSurface surface, WGPUSurfaceTexture* surfaceTexture);
// Returns a status in newer builds; its value is not meaningful in this one.
void wgpuSurfacePresent(WGPUSurface surface);
void wgpuSurfaceAddRef(WGPUSurface surface);
void wgpuSurfaceRelease(WGPUSurface surface);

}  // extern "C"
