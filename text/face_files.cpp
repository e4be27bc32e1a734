// Finding the installed file of a face through fontconfig.
#include <fontconfig/fontconfig.h>

#include <memory>

#include "text/faces.h"

namespace text {

namespace {

using PatternPtr = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;

std::string match_file(FcConfig* config, const Face& face, std::string& error) {
  const std::string family(face.family);
  const PatternPtr pattern(FcPatternCreate(), &FcPatternDestroy);
  if (!pattern) {  // out of memory: nothing to ask
    error = "fontconfig could not look for font " + family;
    return {};
  }
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const PatternPtr match(FcFontMatch(config, pattern.get(), &result), &FcPatternDestroy);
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

}  // namespace

std::vector<std::string> find_face_files(std::span<const Face> faces, std::string& error) {
  // One configuration of our own for all the look-ups, released after them:
  // loading one costs more than every look-up together, and fontconfig's
  // shared default one is never freed and would show up as a leak.
  const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
  if (!config) {  // out of memory, or no configuration at all
    error = "fontconfig could not load its configuration to find the fonts";
    return {};
  }
  std::vector<std::string> files;
  for (const Face& face : faces) {
    std::string file = match_file(config.get(), face, error);
    if (file.empty()) return {};
    files.push_back(std::move(file));
  }
  return files;
}

std::string find_face_file(const Face& face, std::string& error) {
  std::vector<std::string> files = find_face_files(std::span(&face, 1), error);
  return files.empty() ? std::string() : std::move(files.front());
}

}  // namespace text
