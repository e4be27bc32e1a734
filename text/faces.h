// Which installed face stands in for each face a screen design names.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace text {

struct Face {
  std::string_view family;   // fontconfig family name
  std::string_view package;  // the Debian package that ships it
};

// The face for a design's font name; the empty name is the default UI face.
Face face_for(std::string_view design_name);

// Every face the game may ask for, so a missing one is reported at start.
std::span<const Face> all_faces();

// The font files of `faces`, in their order, checking that fontconfig
// matched each very family (it answers an unknown name with some other face).
// Empty, with a one-line reason naming the package, when a face is not
// installed.
std::vector<std::string> find_face_files(std::span<const Face> faces, std::string& error);
// The same for one face.
std::string find_face_file(const Face& face, std::string& error);

}  // namespace text
