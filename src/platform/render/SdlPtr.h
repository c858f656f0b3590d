// Owning pointers for SDL objects (private to the platform libraries).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace cv {

struct SdlDeleter {
  void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
  void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
  void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
  void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
  void operator()(SDL_RWops* p) const { SDL_RWclose(p); }
  void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Surface in RGBA32 byte order (r, g, b, a in memory), converted from any surface; null on failure.
inline SdlPtr<SDL_Surface> ToRgba32(SDL_Surface* surface) {
  return SdlPtr<SDL_Surface>(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace cv
