#pragma once
// The fonts that text in a drawing is set in: one fontconfig configuration for the
// whole process, built on first use and only read afterwards.

#include <fontconfig/fontconfig.h>

#include <cstddef>
#include <memory>

namespace quarn::raster {

class FontDatabase {
 public:
  // Takes over the reference to `config`.
  explicit FontDatabase(FcConfig* config);
  ~FontDatabase();
  FontDatabase(const FontDatabase&) = delete;
  FontDatabase& operator=(const FontDatabase&) = delete;

  FcConfig* config() const { return config_; }
  // The font faces loaded from the system.
  std::size_t face_count() const;

 private:
  FcConfig* config_;
};

// The system fonts, built on the first call (which logs "Loaded system fonts: {} faces"
// at Debug): the generic families serif "Times New Roman", sans-serif "Arial", cursive
// "Comic Sans MS", fantasy "Impact" and monospace "Courier New" come first, then the
// system's own configuration and every font it finds. The configuration becomes the
// current fontconfig configuration, which is where the text renderer looks for fonts.
// Threads that ask while it is being built wait for the one build. Never fails: with
// no fonts found the database is empty.
std::shared_ptr<const FontDatabase> system_fonts();

}  // namespace quarn::raster
