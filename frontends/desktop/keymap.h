// Keyboard translation: an SDL key press into the key code the screens'
// KeyDown handlers expect. Called by the live loop for every key press,
// repeats included.
#pragma once

#include <SDL.h>

namespace desktop {

// Letters 65-90, digits 48-57, arrows 37-40, F1-F12 112-123, Space 32,
// Enter 13 (the keypad's too), Tab 9, Escape 27, Shift/Ctrl/Alt 16/17/18;
// every other key gets a code of its own, so "any other key" still arrives.
int key_code(const SDL_Keysym& key);

}  // namespace desktop
