#include "frontends/web/page.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, zp_page_start, (void* front_end, int width, int height), {
  return Module.page.start(front_end, width, height);
});
EM_JS(void, zp_page_show_screen, (const char* name, const char* caption, int width, int height), {
  Module.page.showScreen(UTF8ToString(name), UTF8ToString(caption), width, height);
});
EM_JS(void, zp_page_present, (const uint8_t* rgba, int width, int height, int x, int y, int w, int h), {
  Module.page.present(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height),
                      x, y, w, h);
});
EM_JS(void, zp_page_help_line, (int style, const char* text), {
  Module.page.helpLine(style, UTF8ToString(text));
});
EM_JS(void, zp_page_open_help, (), { Module.page.openHelp(); });
EM_JS(void, zp_page_ended, (), { Module.page.ended(); });
EM_JS(int, zp_page_pads_start, (void* pads), { return Module.page.startPads(pads); });
EM_JS(void, zp_page_pad_used, (), { Module.page.padUsed(); });
EM_JS(int, zp_page_away, (), { return document.hidden || !document.hasFocus(); });
// clang-format on

namespace web {

int page_start(PageFrontEnd* front_end, int largest_width, int largest_height) {
  return zp_page_start(front_end, largest_width, largest_height);
}
void page_show_screen(const std::string& name, const std::string& caption_utf8, int width, int height) {
  zp_page_show_screen(name.c_str(), caption_utf8.c_str(), width, height);
}
void page_present(const uint8_t* rgba, int width, int height, int x, int y, int w, int h) {
  zp_page_present(rgba, width, height, x, y, w, h);
}
void page_help_line(int style, const std::string& text_utf8) { zp_page_help_line(style, text_utf8.c_str()); }
void page_open_help() { zp_page_open_help(); }
void page_ended() { zp_page_ended(); }
bool page_pads_start(PagePads* pads) { return zp_page_pads_start(pads) != 0; }
void page_pad_used() { zp_page_pad_used(); }
bool page_away() { return zp_page_away() != 0; }

}  // namespace web
