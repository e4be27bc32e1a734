// bench-reference: the least an SDL2 program can do to show what the game
// shows — a window of the given client size whose frame is copied to the
// window surface and presented 20 times a second, sleeping in between. `make
// bench` measures it beside the game in the same run, so the game's figures
// read as ratios to what the platform itself costs.
//
// usage: bench-reference WIDTH HEIGHT
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kFrameMs = 50;

// A frame of the window's own format, as the game hands over finished ones.
std::vector<uint32_t> make_frame(int w, int h) {
  std::vector<uint32_t> frame(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      frame[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
          ((x / 8 + y / 8) % 2) ? 0x00C0C0C0u : 0x00008080u;
  return frame;
}

void present(SDL_Window* window, const std::vector<uint32_t>& frame, int w, int h) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  // A window manager may give a smaller window than asked for: copy no row
  // past the surface's own width.
  const auto row_bytes = static_cast<size_t>(std::min(w, surface->w)) * sizeof(uint32_t);
  for (int y = 0; y < h && y < surface->h; ++y)
    std::memcpy(
        static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
        frame.data() + static_cast<size_t>(y) * static_cast<size_t>(w), row_bytes);
  SDL_UpdateWindowSurface(window);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench-reference WIDTH HEIGHT\n");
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
  SDL_Window* window =
      SDL_CreateWindow("bench-reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  if (!window) {
    std::fprintf(stderr, "bench-reference: cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  const std::vector<uint32_t> frame = make_frame(w, h);
  present(window, frame, w, h);
  uint32_t next = SDL_GetTicks() + kFrameMs;
  for (;;) {
    SDL_Event e;
    const uint32_t now = SDL_GetTicks();
    const int wait = next > now ? static_cast<int>(next - now) : 0;
    if (SDL_WaitEventTimeout(&e, wait) == 1) {
      if (e.type == SDL_QUIT) break;
      continue;
    }
    present(window, frame, w, h);
    next += kFrameMs;
    if (next <= SDL_GetTicks()) next = SDL_GetTicks() + kFrameMs;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
