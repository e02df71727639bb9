// Compile-time checks of the struct layouts declared by hand in webgpu_api.h.
// The expected sizes and offsets are those of the C structs of the 64-bit Dawn
// build the program links against: a field added, dropped or moved there, or
// mistyped here, stops the build instead of corrupting a call at run time.

#include <cstddef>

#include "core/renderer/gpu/webgpu_api.h"

// Each pointer and size_t below takes 8 bytes with 8-byte alignment, which fixes the offsets:
// WGPUStringView is a pointer plus a size_t, 16 bytes, so a label after nextInChain spans 8 to 24.
static_assert(sizeof(void*) == 8 && sizeof(std::size_t) == 8, "the layouts below are those of a 64-bit build");

// The stringized type name puts the failing struct into the compiler's message.
#define QUARN_LAYOUT(type, size) static_assert(sizeof(type) == (size), #type " has the wrong size")
// offsetof is defined for standard-layout types, and the structs checked are plain data with no
// base classes or constructors.
#define QUARN_AT(type, field, offset) \
  static_assert(offsetof(type, field) == (offset), #type "::" #field " is at the wrong offset")

// Enums and flag sets keep the widths of the C types.
static_assert(sizeof(WGPUSType) == 4 && sizeof(WGPUTextureFormat) == 4 && sizeof(WGPUBool) == 4);
// Flags take 8 bytes, so one placed after a 4-byte field is pushed to the next 8-byte boundary:
// WGPUBindGroupLayoutEntry::visibility sits at 16, not 12.
static_assert(sizeof(WGPUFlags) == 8);

QUARN_LAYOUT(WGPUStringView, 16);
QUARN_AT(WGPUStringView, length, 8);
QUARN_LAYOUT(WGPUChainedStruct, 16);
QUARN_AT(WGPUChainedStruct, sType, 8);
QUARN_LAYOUT(WGPUChainedStructOut, 16);
QUARN_LAYOUT(WGPUFuture, 8);

// A callback info with a mode is nextInChain 0, mode 8, 4 bytes of padding, callback 16, userdata1
// 24, userdata2 32, 40 in all.
QUARN_LAYOUT(WGPURequestAdapterCallbackInfo, 40);
QUARN_AT(WGPURequestAdapterCallbackInfo, callback, 16);
QUARN_AT(WGPURequestAdapterCallbackInfo, userdata2, 32);
QUARN_LAYOUT(WGPURequestDeviceCallbackInfo, 40);
QUARN_LAYOUT(WGPUDeviceLostCallbackInfo, 40);
QUARN_LAYOUT(WGPUBufferMapCallbackInfo, 40);
QUARN_LAYOUT(WGPUQueueWorkDoneCallbackInfo, 40);
// With no mode, callback moves to 8 and the struct ends at 32.
QUARN_LAYOUT(WGPUUncapturedErrorCallbackInfo, 32);
QUARN_AT(WGPUUncapturedErrorCallbackInfo, callback, 8);

// featureLevel 8, powerPreference 12 and forceFallbackAdapter 16 are 4 bytes each, so backendType
// lands at 20 and the surface handle at the aligned 24.
QUARN_LAYOUT(WGPURequestAdapterOptions, 32);
QUARN_AT(WGPURequestAdapterOptions, backendType, 20);
QUARN_AT(WGPURequestAdapterOptions, compatibleSurface, 24);

// Four 16-byte views from 8 end at 72; two enums and four 32-bit counts follow, and 72 plus 24
// gives 96.
QUARN_LAYOUT(WGPUAdapterInfo, 96);
QUARN_AT(WGPUAdapterInfo, description, 56);
QUARN_AT(WGPUAdapterInfo, backendType, 72);
QUARN_AT(WGPUAdapterInfo, vendorID, 80);
QUARN_AT(WGPUAdapterInfo, subgroupMaxSize, 92);

QUARN_LAYOUT(WGPUQueueDescriptor, 24);
// Traced: nextInChain 0, label 8, requiredFeatureCount 24, requiredFeatures 32, requiredLimits 40,
// the 24-byte queue descriptor 48, the 40-byte lost callback 72, the 32-byte error callback 112,
// total 144.
QUARN_LAYOUT(WGPUDeviceDescriptor, 144);
QUARN_AT(WGPUDeviceDescriptor, requiredFeatureCount, 24);
QUARN_AT(WGPUDeviceDescriptor, requiredLimits, 40);
QUARN_AT(WGPUDeviceDescriptor, defaultQueue, 48);
QUARN_AT(WGPUDeviceDescriptor, deviceLostCallbackInfo, 72);
QUARN_AT(WGPUDeviceDescriptor, uncapturedErrorCallbackInfo, 112);

QUARN_LAYOUT(WGPUSurfaceDescriptor, 24);
QUARN_LAYOUT(WGPUSurfaceSourceXlibWindow, 32);
QUARN_AT(WGPUSurfaceSourceXlibWindow, display, 16);
QUARN_AT(WGPUSurfaceSourceXlibWindow, window, 24);
QUARN_LAYOUT(WGPUSurfaceCapabilities, 64);
QUARN_AT(WGPUSurfaceCapabilities, formatCount, 16);
QUARN_AT(WGPUSurfaceCapabilities, alphaModes, 56);
QUARN_LAYOUT(WGPUSurfaceConfiguration, 64);
QUARN_AT(WGPUSurfaceConfiguration, format, 16);
QUARN_AT(WGPUSurfaceConfiguration, usage, 24);
QUARN_AT(WGPUSurfaceConfiguration, width, 32);
QUARN_AT(WGPUSurfaceConfiguration, viewFormatCount, 40);
QUARN_AT(WGPUSurfaceConfiguration, alphaMode, 56);
QUARN_AT(WGPUSurfaceConfiguration, presentMode, 60);
QUARN_LAYOUT(WGPUSurfaceTexture, 24);
QUARN_AT(WGPUSurfaceTexture, status, 16);

QUARN_LAYOUT(WGPUBufferDescriptor, 48);
QUARN_AT(WGPUBufferDescriptor, usage, 24);
QUARN_AT(WGPUBufferDescriptor, size, 32);
QUARN_AT(WGPUBufferDescriptor, mappedAtCreation, 40);

QUARN_LAYOUT(WGPUExtent3D, 12);
QUARN_LAYOUT(WGPUOrigin3D, 12);
// usage 24, dimension 32, the 12-byte size 36 to 48, format 48, mipLevelCount 52, sampleCount 56,
// then 4 bytes of padding so viewFormatCount falls at 64 and viewFormats at 72, total 80.
QUARN_LAYOUT(WGPUTextureDescriptor, 80);
QUARN_AT(WGPUTextureDescriptor, usage, 24);
QUARN_AT(WGPUTextureDescriptor, dimension, 32);
QUARN_AT(WGPUTextureDescriptor, size, 36);
QUARN_AT(WGPUTextureDescriptor, format, 48);
QUARN_AT(WGPUTextureDescriptor, sampleCount, 56);
QUARN_AT(WGPUTextureDescriptor, viewFormatCount, 64);
QUARN_AT(WGPUTextureDescriptor, viewFormats, 72);

// Nine 4-byte fields run from 24 to 60; the 2-byte maxAnisotropy at 60 is padded to 64 for the
// struct's 8-byte alignment.
QUARN_LAYOUT(WGPUSamplerDescriptor, 64);
QUARN_AT(WGPUSamplerDescriptor, addressModeU, 24);
QUARN_AT(WGPUSamplerDescriptor, mipmapFilter, 44);
QUARN_AT(WGPUSamplerDescriptor, lodMinClamp, 48);
QUARN_AT(WGPUSamplerDescriptor, compare, 56);
QUARN_AT(WGPUSamplerDescriptor, maxAnisotropy, 60);

QUARN_LAYOUT(WGPUBufferBindingLayout, 24);
QUARN_AT(WGPUBufferBindingLayout, minBindingSize, 16);
QUARN_LAYOUT(WGPUSamplerBindingLayout, 16);
QUARN_LAYOUT(WGPUTextureBindingLayout, 24);
QUARN_AT(WGPUTextureBindingLayout, multisampled, 16);
QUARN_LAYOUT(WGPUStorageTextureBindingLayout, 24);
QUARN_AT(WGPUStorageTextureBindingLayout, viewDimension, 16);
// binding 8 plus padding, visibility 16, bindingArraySize 24 plus padding, then the nested
// layouts: buffer 24 bytes at 32, sampler 16 at 56, texture 24 at 72, storage texture 24 at 96,
// ending at 120.
QUARN_LAYOUT(WGPUBindGroupLayoutEntry, 120);
QUARN_AT(WGPUBindGroupLayoutEntry, binding, 8);
QUARN_AT(WGPUBindGroupLayoutEntry, visibility, 16);
QUARN_AT(WGPUBindGroupLayoutEntry, bindingArraySize, 24);
QUARN_AT(WGPUBindGroupLayoutEntry, buffer, 32);
QUARN_AT(WGPUBindGroupLayoutEntry, sampler, 56);
QUARN_AT(WGPUBindGroupLayoutEntry, texture, 72);
QUARN_AT(WGPUBindGroupLayoutEntry, storageTexture, 96);
QUARN_LAYOUT(WGPUBindGroupLayoutDescriptor, 40);
QUARN_AT(WGPUBindGroupLayoutDescriptor, entries, 32);

QUARN_LAYOUT(WGPUBindGroupEntry, 56);
QUARN_AT(WGPUBindGroupEntry, buffer, 16);
QUARN_AT(WGPUBindGroupEntry, offset, 24);
QUARN_AT(WGPUBindGroupEntry, sampler, 40);
QUARN_AT(WGPUBindGroupEntry, textureView, 48);
QUARN_LAYOUT(WGPUBindGroupDescriptor, 48);
QUARN_AT(WGPUBindGroupDescriptor, layout, 24);
QUARN_AT(WGPUBindGroupDescriptor, entries, 40);

QUARN_LAYOUT(WGPUPipelineLayoutDescriptor, 48);
QUARN_AT(WGPUPipelineLayoutDescriptor, bindGroupLayouts, 32);
QUARN_AT(WGPUPipelineLayoutDescriptor, immediateSize, 40);

QUARN_LAYOUT(WGPUShaderModuleDescriptor, 24);
QUARN_LAYOUT(WGPUShaderSourceWGSL, 32);
QUARN_AT(WGPUShaderSourceWGSL, code, 16);
QUARN_LAYOUT(WGPUConstantEntry, 32);
QUARN_AT(WGPUConstantEntry, value, 24);

QUARN_LAYOUT(WGPUVertexAttribute, 32);
QUARN_AT(WGPUVertexAttribute, offset, 16);
QUARN_AT(WGPUVertexAttribute, shaderLocation, 24);
QUARN_LAYOUT(WGPUVertexBufferLayout, 40);
QUARN_AT(WGPUVertexBufferLayout, arrayStride, 16);
QUARN_AT(WGPUVertexBufferLayout, attributes, 32);
QUARN_LAYOUT(WGPUVertexState, 64);
QUARN_AT(WGPUVertexState, entryPoint, 16);
QUARN_AT(WGPUVertexState, constantCount, 32);
QUARN_AT(WGPUVertexState, buffers, 56);

QUARN_LAYOUT(WGPUPrimitiveState, 32);
QUARN_AT(WGPUPrimitiveState, cullMode, 20);
QUARN_AT(WGPUPrimitiveState, unclippedDepth, 24);
QUARN_LAYOUT(WGPUMultisampleState, 24);
QUARN_AT(WGPUMultisampleState, alphaToCoverageEnabled, 16);
QUARN_LAYOUT(WGPUBlendComponent, 12);
QUARN_LAYOUT(WGPUBlendState, 24);
QUARN_LAYOUT(WGPUColorTargetState, 32);
QUARN_AT(WGPUColorTargetState, blend, 16);
QUARN_AT(WGPUColorTargetState, writeMask, 24);
QUARN_LAYOUT(WGPUFragmentState, 64);
QUARN_AT(WGPUFragmentState, targets, 56);

// The 64-byte vertex state runs from 32 to 96, primitive from 96 to 128, the depthStencil pointer
// sits at 128, multisample spans 136 to 160 and the fragment pointer 160, total 168.
QUARN_LAYOUT(WGPURenderPipelineDescriptor, 168);
QUARN_AT(WGPURenderPipelineDescriptor, layout, 24);
QUARN_AT(WGPURenderPipelineDescriptor, vertex, 32);
QUARN_AT(WGPURenderPipelineDescriptor, primitive, 96);
QUARN_AT(WGPURenderPipelineDescriptor, depthStencil, 128);
QUARN_AT(WGPURenderPipelineDescriptor, multisample, 136);
QUARN_AT(WGPURenderPipelineDescriptor, fragment, 160);

QUARN_LAYOUT(WGPUCommandEncoderDescriptor, 24);
QUARN_LAYOUT(WGPUCommandBufferDescriptor, 24);
QUARN_LAYOUT(WGPUColor, 32);
// depthSlice at 16 leaves 4 bytes before resolveTarget at 24; loadOp 32 and storeOp 36 precede the
// 32-byte clearValue at 40, ending at 72.
QUARN_LAYOUT(WGPURenderPassColorAttachment, 72);
QUARN_AT(WGPURenderPassColorAttachment, depthSlice, 16);
QUARN_AT(WGPURenderPassColorAttachment, resolveTarget, 24);
QUARN_AT(WGPURenderPassColorAttachment, loadOp, 32);
QUARN_AT(WGPURenderPassColorAttachment, clearValue, 40);
QUARN_LAYOUT(WGPURenderPassDescriptor, 64);
QUARN_AT(WGPURenderPassDescriptor, colorAttachments, 32);
QUARN_AT(WGPURenderPassDescriptor, occlusionQuerySet, 48);
QUARN_AT(WGPURenderPassDescriptor, timestampWrites, 56);

// With no nextInChain, the texture handle is at 0, mipLevel 8, the 12-byte origin from 12 to 24,
// aspect 24, then padding to 32.
QUARN_LAYOUT(WGPUTexelCopyTextureInfo, 32);
QUARN_AT(WGPUTexelCopyTextureInfo, origin, 12);
QUARN_AT(WGPUTexelCopyTextureInfo, aspect, 24);
QUARN_LAYOUT(WGPUTexelCopyBufferLayout, 16);
QUARN_AT(WGPUTexelCopyBufferLayout, rowsPerImage, 12);
// The 16-byte layout comes first and the buffer handle follows at 16, the reverse of the
// pointer-first structs above.
QUARN_LAYOUT(WGPUTexelCopyBufferInfo, 24);
QUARN_AT(WGPUTexelCopyBufferInfo, buffer, 16);
