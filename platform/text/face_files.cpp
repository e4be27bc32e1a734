// Finding the installed file of a face through fontconfig.
#include <fontconfig/fontconfig.h>

#include <memory>

#include "platform/text/faces.h"

namespace text {

std::string find_face_file(const Face& face, std::string& error) {
  const std::string family(face.family);
  // A configuration of our own, released after the lookup: fontconfig's
  // shared default one is never freed and would show up as a leak.
  const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
  const std::unique_ptr<FcPattern, void (*)(FcPattern*)> pattern(FcPatternCreate(), &FcPatternDestroy);
  if (!config || !pattern) {  // out of memory, or no configuration at all: nothing to ask
    error = "fontconfig could not load its configuration to find font " + family;
    return {};
  }
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const std::unique_ptr<FcPattern, void (*)(FcPattern*)> match(
      FcFontMatch(config.get(), pattern.get(), &result), &FcPatternDestroy);
  if (match) {
    // A face has several family names (often one per language); any will do.
    FcChar8* name = nullptr;
    bool same_family = false;
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i)
      if (family == reinterpret_cast<const char*>(name)) same_family = true;
    FcChar8* file = nullptr;
    if (same_family && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch)
      return reinterpret_cast<const char*>(file);
  }
  error = "font " + family + " not found: install the Debian package " + std::string(face.package);
  return {};
}

}  // namespace text
