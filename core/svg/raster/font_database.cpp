#include "core/svg/raster/font_database.h"

#include <mutex>

#include "base/log.h"
#include "core/svg/raster/log_target.h"

namespace quarn::raster {
namespace {

// Loaded before the system's configuration, so that its rules (such as metric
// aliases of these families) apply to the names preferred here.
constexpr char generic_families[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias binding="same"><family>serif</family><prefer><family>Times New Roman</family></prefer></alias>
  <alias binding="same"><family>sans-serif</family><prefer><family>Arial</family></prefer></alias>
  <alias binding="same"><family>cursive</family><prefer><family>Comic Sans MS</family></prefer></alias>
  <alias binding="same"><family>fantasy</family><prefer><family>Impact</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>Courier New</family></prefer></alias>
</fontconfig>
)";

FcConfig* build_configuration() {
  FcConfig* config = FcConfigCreate();
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(generic_families), FcFalse);
  // No name: the system's own configuration file, with its font folders and rules.
  FcConfigParseAndLoad(config, nullptr, FcFalse);
  FcConfigBuildFonts(config);
  FcConfigSetCurrent(config);
  return config;
}

}  // namespace

FontDatabase::FontDatabase(FcConfig* config) : config_(config) {}

FontDatabase::~FontDatabase() { FcConfigDestroy(config_); }

std::size_t FontDatabase::face_count() const {
  const FcFontSet* fonts = FcConfigGetFonts(config_, FcSetSystem);
  return fonts == nullptr ? 0 : static_cast<std::size_t>(fonts->nfont);
}

std::shared_ptr<const FontDatabase> system_fonts() {
  // Kept to the end of the process: threads still drawing when main returns may use it.
  static std::once_flag once;
  static const std::shared_ptr<const FontDatabase>* fonts = nullptr;
  std::call_once(once, [] {
    fonts = new std::shared_ptr<const FontDatabase>(std::make_shared<FontDatabase>(build_configuration()));
    log::debug(raster::log_target, "Loaded system fonts: {} faces", (*fonts)->face_count());
  });
  return *fonts;
}

}  // namespace quarn::raster
