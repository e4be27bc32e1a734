#include "text/faces.h"

namespace text {

namespace {
constexpr Face kMincho{"IPAMincho", "fonts-ipafont-mincho"};
constexpr Face kGothic{"IPAGothic", "fonts-ipafont-gothic"};
constexpr Face kPGothic{"IPAPGothic", "fonts-ipafont-gothic"};
constexpr Face kMono{"Liberation Mono", "fonts-liberation"};
constexpr Face kFaces[] = {kMincho, kGothic, kPGothic, kMono};
}  // namespace

Face face_for(std::string_view design_name) {
  if (design_name == "ＭＳ 明朝") return kMincho;
  if (design_name == "ＭＳ ゴシック") return kGothic;
  if (design_name == "Courier") return kMono;
  return kPGothic;  // the default UI face, and any face the game does not know
}

std::span<const Face> all_faces() { return kFaces; }

}  // namespace text
