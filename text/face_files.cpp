// Finding the installed file of a face, and naming the package that ships a
// missing one.
#include "os/fonts.h"
#include "text/faces.h"

namespace text {

std::vector<std::string> find_face_files(std::span<const Face> faces, std::string& error) {
  std::vector<std::string_view> families;
  for (const Face& face : faces) families.push_back(face.family);
  std::vector<std::string> files = os::find_font_files(families, error);
  if (files.empty() && !faces.empty()) return {};
  for (size_t i = 0; i < faces.size(); ++i)
    if (files[i].empty()) {
      error =
          "font " + std::string(faces[i].family) + " not found: " + os::missing_font_remedy(faces[i].package);
      return {};
    }
  return files;
}

std::string find_face_file(const Face& face, std::string& error) {
  std::vector<std::string> files = find_face_files(std::span(&face, 1), error);
  return files.empty() ? std::string() : std::move(files.front());
}

}  // namespace text
