#include "text/ttf_text.h"

#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <tuple>

#include "text/faces.h"
#include "text/memo.h"

namespace text {

namespace {

class TtfText final : public render::TextRasterizer {
 public:
  explicit TtfText(std::map<std::string_view, std::string> files) : files_(std::move(files)) {}
  ~TtfText() override {
    forget_all();
    TTF_Quit();
  }
  TtfText(const TtfText&) = delete;
  TtfText& operator=(const TtfText&) = delete;

  const render::TextMask& render_line(std::string_view utf8, const forms::Font& font, int px) override {
    const TextKey key{std::string(utf8), font.Name, font.Bold, px};
    if (const render::TextMask* kept = masks_.find(key)) return *kept;
    render::TextMask mask = rasterise(utf8, font, px);
    if (mask.alpha.size() <= kLargestKept) return masks_.put(key, std::move(mask));
    // Art text, like the title's: drawn again only with the whole window, so
    // neither it nor its big glyphs are kept. Sizing the face empties its
    // glyph cache.
    if (TTF_Font* f = open(font, px)) TTF_SetFontSize(f, std::max(px, 1));
    unkept_ = std::move(mask);
    return unkept_;
  }

  int line_width(std::string_view utf8, const forms::Font& font, int px) override {
    return widths_.get(TextKey{std::string(utf8), font.Name, font.Bold, px}, [&] {
      int w = 0, h = 0;
      const std::string s(utf8);
      TTF_Font* f = open(font, px);
      return f && TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0 ? w : 0;
    });
  }

  void forget_all() override {
    for (auto& [family, face] : faces_) TTF_CloseFont(face.font);
    faces_.clear();
    masks_.clear();
    unkept_ = {};
    widths_.clear();
    heights_.clear();
  }

  int line_height(const forms::Font& font, int px) override {
    // Asked for every block of text drawn: remembered, so that drawing
    // does not switch the face's size back and forth.
    return heights_.get(FaceKey{face_for(font.Name).family, px, font.Bold}, [&] {
      TTF_Font* f = open(font, px);
      return f ? TTF_FontLineSkip(f) : px;
    });
  }

 private:
  using TextKey = std::tuple<std::string, std::string, bool, int>;
  // Lines of more pixels than this are not remembered: a line of the
  // screens' ordinary text stays well below it even at scale 6.
  static constexpr size_t kLargestKept = 128 * 1024;
  using FaceKey = std::tuple<std::string_view, int, bool>;

  // A face opened once per font file and set to the size and weight of each
  // use: a face of its own per size would hold its own copy of the file's
  // tables.
  struct OpenFace {
    TTF_Font* font = nullptr;
    int px = 0;
    bool bold = false;
  };

  TTF_Font* open(const forms::Font& font, int px) {
    const std::string_view family = face_for(font.Name).family;
    px = std::max(px, 1);
    auto it = faces_.find(family);
    if (it == faces_.end())
      it = faces_.emplace(family, OpenFace{TTF_OpenFont(files_.at(family).c_str(), px), px, false}).first;
    OpenFace& face = it->second;
    if (!face.font) return nullptr;
    if (face.px != px) {
      if (TTF_SetFontSize(face.font, px) != 0) return nullptr;
      face.px = px;
    }
    if (face.bold != font.Bold) {
      // The IPA faces ship no bold file: SDL_ttf emboldens the regular one.
      TTF_SetFontStyle(face.font, font.Bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
      face.bold = font.Bold;
    }
    return face.font;
  }

  render::TextMask rasterise(std::string_view utf8, const forms::Font& font, int px) {
    render::TextMask mask;
    TTF_Font* f = open(font, px);
    const std::string s(utf8);
    if (!f || s.empty()) return mask;
    // Shaded white on black, each pixel is the glyphs' coverage itself, a
    // byte (blended text would be four, and the copy of it four more).
    SDL_Surface* surface =
        TTF_RenderUTF8_Shaded(f, s.c_str(), SDL_Color{255, 255, 255, 255}, SDL_Color{0, 0, 0, 0});
    if (!surface || surface->format->BytesPerPixel != 1 || SDL_LockSurface(surface) != 0) {
      SDL_FreeSurface(surface);  // no pixels to read: the text is left out
      return mask;
    }
    mask.width = surface->w;
    mask.height = surface->h;
    mask.alpha.resize(static_cast<size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y)
      std::memcpy(mask.alpha.data() + static_cast<size_t>(y) * surface->w,
                  static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                  static_cast<size_t>(surface->w));
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return mask;
  }

  std::map<std::string_view, std::string> files_;  // family -> font file
  std::map<std::string_view, OpenFace> faces_;     // family -> its one face
  Memo<TextKey, render::TextMask> masks_;
  render::TextMask unkept_;  // the last line too big to remember
  Memo<TextKey, int> widths_;
  Memo<FaceKey, int> heights_;
};

}  // namespace

std::unique_ptr<render::TextRasterizer> open_ttf_text(std::string& error) {
  std::vector<std::string> found = find_face_files(all_faces(), error);
  if (found.empty()) return nullptr;
  std::map<std::string_view, std::string> files;
  for (size_t i = 0; i < found.size(); ++i) files.emplace(all_faces()[i].family, std::move(found[i]));
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf failed to start: ") + TTF_GetError();
    return nullptr;
  }
  return std::make_unique<TtfText>(std::move(files));
}

}  // namespace text
