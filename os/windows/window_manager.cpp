// Windows has no window manager to be told or to tell: SDL's window styles
// already make a fixed dialog of a window that cannot be resized, and full
// screen is SDL's alone. Only whether a key is held can be asked.
#include "os/window_manager.h"

#include <windows.h>

namespace os {

// Windows sends no message to a closed window on the game's behalf.
void ignore_messages_to_closed_windows() {}

void mark_as_dialog(NativeWindow) {}

// SDL shows the window itself; no window manager stands between.
void map_window(NativeWindow) {}

std::optional<bool> wm_fullscreen(NativeWindow) { return std::nullopt; }

bool is_key_release(const void*) { return false; }

bool any_key_down(NativeWindow) {
  // From backspace on: the codes below it are the mouse buttons.
  for (int key = VK_BACK; key <= 0xFE; ++key)
    if (GetAsyncKeyState(key) & 0x8000) return true;
  return false;
}

void leave_wm_fullscreen(NativeWindow) {}

// SDL titles a Windows window in UTF-8 as it is.
void retitle(NativeWindow, std::string_view) {}

}  // namespace os
