# Third-party packages, all from Debian except the WebGPU implementation, which
# scripts/fetch-dawn places under third_party/dawn.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(Threads REQUIRED)
include(GoogleTest)

pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(XFIXES REQUIRED IMPORTED_TARGET xfixes)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)

# Dawn, the WebGPU implementation, as a prebuilt shared library with the standard
# wgpu* C functions. Our own declarations of the API live in core/renderer/gpu.
set(QUARN_DAWN_LIBRARY ${CMAKE_SOURCE_DIR}/third_party/dawn/libwebgpu_wrapper.so)
if(NOT EXISTS ${QUARN_DAWN_LIBRARY})
  message(FATAL_ERROR "Dawn is missing: run scripts/install-deps")
endif()
add_library(dawn::webgpu SHARED IMPORTED GLOBAL)
set_target_properties(dawn::webgpu PROPERTIES IMPORTED_LOCATION ${QUARN_DAWN_LIBRARY}
                                              IMPORTED_NO_SONAME TRUE)
