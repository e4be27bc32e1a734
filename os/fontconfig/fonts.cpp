// Font families through fontconfig.
#include "os/fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace os {

namespace {

using PatternPtr = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;

// The file of `family`; empty when it is not installed. False when it could
// not even be asked for.
bool match_file(FcConfig* config, const std::string& family, std::string& file) {
  file.clear();
  const PatternPtr pattern(FcPatternCreate(), &FcPatternDestroy);
  if (!pattern) return false;  // out of memory: nothing to ask
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const PatternPtr match(FcFontMatch(config, pattern.get(), &result), &FcPatternDestroy);
  if (!match) return true;
  // A face has several family names (often one per language); any will do.
  FcChar8* name = nullptr;
  bool same_family = false;
  for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (family == reinterpret_cast<const char*>(name)) same_family = true;
  FcChar8* found = nullptr;
  if (same_family && FcPatternGetString(match.get(), FC_FILE, 0, &found) == FcResultMatch)
    file = reinterpret_cast<const char*>(found);
  return true;
}

}  // namespace

std::vector<std::string> find_font_files(std::span<const std::string_view> families, std::string& error) {
  // One configuration of our own for all the look-ups, released after them:
  // loading one costs more than every look-up together, and fontconfig's
  // shared default one is never freed and would show up as a leak.
  const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
  if (!config) {  // out of memory, or no configuration at all
    error = "fontconfig could not load its configuration to find the fonts";
    return {};
  }
  std::vector<std::string> files;
  for (const std::string_view family : families) {
    std::string file;
    if (!match_file(config.get(), std::string(family), file)) {
      error = "fontconfig could not look for font " + std::string(family);
      return {};
    }
    files.push_back(std::move(file));
  }
  return files;
}

std::string missing_font_remedy(std::string_view package) {
  return "install the Debian package " + std::string(package);
}

}  // namespace os
