/*
 * Carries the game's calls from C++ into the page's JavaScript and brings the answers back. The
 * web functions pass their arguments to EM_JS bodies, which turn C strings into JavaScript ones
 * and call Module.page, so that object must exist before the first call; page_away asks the
 * document instead. Truth values cross as ints and objects as plain addresses. Nothing is kept
 * here between calls, and a string coming back is copied and freed by taken().
 */
#include "frontends/web/page.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "play/speed.h"

// clang-format off
EM_JS(int, zp_page_start, (void* front_end, int width, int height, const char* pads_name), {
  return Module.page.start(front_end, width, height, UTF8ToString(pads_name));
});
EM_JS(void, zp_page_show_screen, (const char* name, const char* caption, int width, int height), {
  Module.page.showScreen(UTF8ToString(name), UTF8ToString(caption), width, height);
});
// The array is a view of the module's heap, not a copy, so `rgba` must hold width * height * 4
// bytes: a 2 by 3 frame needs 24. HEAPU8.buffer is read at each call because a heap that grows
// gets a new buffer.
EM_JS(void, zp_page_present, (const uint8_t* rgba, int width, int height, int x, int y, int w, int h), {
  Module.page.present(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height),
                      x, y, w, h);
});
EM_JS(void, zp_page_help_line, (int style, const char* text), {
  Module.page.helpLine(style, UTF8ToString(text));
});
EM_JS(void, zp_page_help_clear, (), { Module.page.helpClear(); });
EM_JS(void, zp_page_open_help, (), { Module.page.openHelp(); });
EM_JS(void, zp_page_ended, (), { Module.page.ended(); });
EM_JS(void, zp_page_message, (const char* text), { Module.page.message(UTF8ToString(text)); });
EM_JS(int, zp_page_pads_start, (void* pads), { return Module.page.startPads(pads); });
EM_JS(void, zp_page_pad_used, (), { Module.page.padUsed(); });
EM_JS(int, zp_page_away, (), { return document.hidden || !document.hasFocus(); });
EM_JS(int, zp_page_language_is, (const char* code), { return Module.page.language() === UTF8ToString(code); });
// The strings page.js hands back are the module's own heap, freed here.
EM_JS(char*, zp_page_scores_read, (const char* key, int* kind), {
  return Module.page.readScores(UTF8ToString(key), kind);
});
EM_JS(int, zp_page_scores_write, (const char* key, const char* text), {
  return Module.page.writeScores(UTF8ToString(key), UTF8ToString(text));
});
EM_JS(char*, zp_page_scores_set_aside, (const char* key), { return Module.page.setScoresAside(UTF8ToString(key)); });
// JSON.parse throws on malformed text, so the view must be one complete JSON value.
EM_JS(void, zp_page_scores_show, (const char* view), { Module.page.showScores(JSON.parse(UTF8ToString(view))); });
// Again a view of the heap: the pixels show this picture only as long as the caller leaves that
// memory alone.
EM_JS(void, zp_page_save_shot, (const uint8_t* rgba, int width, int height), {
  Module.page.saveShot(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height));
});
EM_JS(int, zp_page_speed, (const char* stored_name), { return Module.page.speed(UTF8ToString(stored_name)); });
// clang-format on

namespace web {

int page_start(PageFrontEnd* front_end, int largest_width, int largest_height, const std::string& pads_name) {
  return zp_page_start(front_end, largest_width, largest_height, pads_name.c_str());
}
void page_show_screen(const std::string& name, const std::string& caption_utf8, int width, int height) {
  zp_page_show_screen(name.c_str(), caption_utf8.c_str(), width, height);
}
void page_present(const uint8_t* rgba, int width, int height, int x, int y, int w, int h) {
  zp_page_present(rgba, width, height, x, y, w, h);
}
void page_help_line(int style, const std::string& text_utf8) { zp_page_help_line(style, text_utf8.c_str()); }
void page_help_clear() { zp_page_help_clear(); }
void page_open_help() { zp_page_open_help(); }
void page_ended() { zp_page_ended(); }
void page_message(const std::string& text_utf8) { zp_page_message(text_utf8.c_str()); }
bool page_pads_start(PagePads* pads) { return zp_page_pads_start(pads) != 0; }
void page_save_shot(const uint8_t* rgba, int width, int height) { zp_page_save_shot(rgba, width, height); }
// The page's number goes through text so that play::parse_speed decides what counts as a speed:
// 100 is parsed as "100", and a number it turns down gives the design's speed.
int page_speed(const std::string& stored_name) {
  return play::parse_speed(std::to_string(zp_page_speed(stored_name.c_str()))).value_or(play::kDesignSpeed);
}
void page_pad_used() { zp_page_pad_used(); }
bool page_away() { return zp_page_away() != 0; }
bool page_language_is(const std::string& code) { return zp_page_language_is(code.c_str()) != 0; }

namespace {
// A string page.js made on the module's heap, taken over; empty for none.
std::string taken(char* text) {
  // Tested first, since a std::string must not be built from a null pointer.
  if (!text) return {};
  std::string s(text);
  // Freed only after the copy, and with free, so page.js has to allocate the string with the
  // module's malloc.
  std::free(text);
  return s;
}
}  // namespace

PageStored page_scores_read(const std::string& key, std::string& text) {
  // The page sets this through the pointer during the call; left at 0, or set to anything but 1 or
  // 2, it reads as nothing stored.
  int kind = 0;
  text = taken(zp_page_scores_read(key.c_str(), &kind));
  return kind == 1 ? PageStored::text : kind == 2 ? PageStored::refused : PageStored::nothing;
}
bool page_scores_write(const std::string& key, const std::string& text) {
  return zp_page_scores_write(key.c_str(), text.c_str()) != 0;
}
std::string page_scores_set_aside(const std::string& key) {
  return taken(zp_page_scores_set_aside(key.c_str()));
}
void page_scores_show(const std::string& view_json) { zp_page_scores_show(view_json.c_str()); }

}  // namespace web
