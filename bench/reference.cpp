// bench-reference: the least an SDL2 program can do to show what the game
// shows — a window of the given client size (or the whole screen) whose
// surface is filled and presented 20 times a second, sleeping in between and
// waking for nothing else; input is taken and left alone. `make bench`
// measures it beside the game, with the same input, so the game's figures
// read as ratios to what the platform itself costs.
//
// usage: bench-reference WIDTH HEIGHT [--fullscreen]
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kFrameMs = 50;

// Fills the whole surface, in one of two colours by turns so that every
// present shows something new, and shows it.
void present(SDL_Window* window, bool odd) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  SDL_FillRect(surface, nullptr,
               odd ? SDL_MapRGB(surface->format, 0, 128, 128) : SDL_MapRGB(surface->format, 192, 192, 192));
  SDL_UpdateWindowSurface(window);
}

}  // namespace

int main(int argc, char** argv) {
  const bool fullscreen = argc == 4 && std::strcmp(argv[3], "--fullscreen") == 0;
  if (argc != 3 && !fullscreen) {
    std::fprintf(stderr, "usage: bench-reference WIDTH HEIGHT [--fullscreen]\n");
    return 2;
  }
  const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
  if (w <= 0 || h <= 0) {
    std::fprintf(stderr, "bench-reference: WIDTH and HEIGHT must be positive\n");
    return 2;
  }
  // The same cheapest path the game takes: no OpenGL behind the surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench-reference: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bench-reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                        h, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!window) {
    std::fprintf(stderr, "bench-reference: cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  bool odd = false;
  present(window, odd);
  uint32_t next = SDL_GetTicks() + kFrameMs;
  for (;;) {
    SDL_Event e;
    const uint32_t now = SDL_GetTicks();
    const int wait = next > now ? static_cast<int>(next - now) : 0;
    if (SDL_WaitEventTimeout(&e, wait) == 1) {
      if (e.type == SDL_QUIT) break;
      continue;
    }
    odd = !odd;
    present(window, odd);
    next += kFrameMs;
    if (next <= SDL_GetTicks()) next = SDL_GetTicks() + kFrameMs;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
