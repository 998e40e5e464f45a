// The display: opening the mode, showing frames (scaled into the PC window), capture and hooks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/internal.h"

namespace platform {
namespace {

constexpr int kWindowBpp = 32;
// A capture run asked to stop: programs that end through their own shutdown get this many
// frames to do so before the run is ended for them.
constexpr int kStopGraceFrames = 600;

void FreeGameSurfaces() {
  auto& s = detail::S();
  if (s.game && s.game != s.window) SDL_FreeSurface(s.game);
  if (s.converted) SDL_FreeSurface(s.converted);
  s.game = s.converted = nullptr;
}

SDL_Surface* CreateGameSurface(int width, int height, int bpp) {
  switch (bpp) {
    case 8:
      return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 8, 0, 0, 0, 0);
    case 16:
      return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, 0xF800, 0x07E0, 0x001F, 0);
    default:
      return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0);
  }
}

template <typename Pixel>
void ScaleRows(const SDL_Surface* from, SDL_Surface* to, int scale) {
  const int rows = std::min(from->h, to->h / scale);
  const int columns = std::min(from->w, to->w / scale);
  for (int y = 0; y < rows; ++y) {
    const auto* src = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(from->pixels) + y * from->pitch);
    auto* row = static_cast<Uint8*>(to->pixels) + y * scale * to->pitch;
    auto* out = reinterpret_cast<Pixel*>(row);
    for (int x = 0; x < columns; ++x)
      for (int k = 0; k < scale; ++k) *out++ = src[x];
    for (int k = 1; k < scale; ++k) std::memcpy(row + k * to->pitch, row, columns * scale * sizeof(Pixel));
  }
}

// Copies `from` (window format, game size) into the window, each pixel as a scale x scale block.
void ScaleInto(SDL_Surface* from, SDL_Surface* to, int scale) {
  if (SDL_LockSurface(to) != 0) return;
  switch (to->format->BytesPerPixel) {
    case 4: ScaleRows<Uint32>(from, to, scale); break;
    case 2: ScaleRows<Uint16>(from, to, scale); break;
    default: break;  // the window is opened at 32 bits; other depths are not asked for
  }
  SDL_UnlockSurface(to);
}

void Capture(SDL_Surface* surface, int frame) {
  const auto& o = detail::S().options;
  bool wanted = o.captureEvery > 0 && frame % o.captureEvery == 0;
  for (int f : o.captureFrames) wanted = wanted || f == frame;
  if (!wanted) return;
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", frame);
  const std::string path = (o.captureDir.empty() ? std::string(".") : o.captureDir) + "/" + name;
  if (!WritePng(surface, path)) std::fprintf(stderr, "platform: cannot write %s\n", path.c_str());
}

void StopWhenAsked(int frame) {
  const auto& o = detail::S().options;
  if (o.stopAfterFrame <= 0 || frame < o.stopAfterFrame) return;
  if (o.keys == KeyMode::FullPad && frame < o.stopAfterFrame + kStopGraceFrames) {
    if (frame == o.stopAfterFrame) PushQuit();
    return;
  }
  // Programs without a quit path of their own (or that did not take it) end here.
  std::fflush(stdout);
  Quit();
  std::exit(0);
}

}  // namespace

SDL_Surface* SetVideoMode(int width, int height, int bpp, Uint32 flags) {
  auto& s = detail::S();
  FreeGameSurfaces();
  if (IsHandheld()) {
    s.window = s.game = SDL_SetVideoMode(width, height, bpp, flags);
    return s.game;
  }
  const int scale = s.options.scale < 1 ? 1 : s.options.scale;
  if (!s.options.title.empty()) SDL_WM_SetCaption(s.options.title.c_str(), s.options.title.c_str());
  s.window = SDL_SetVideoMode(width * scale, height * scale, kWindowBpp,
                              SDL_SWSURFACE | (flags & SDL_FULLSCREEN));
  if (!s.window) return nullptr;
  s.game = CreateGameSurface(width, height, bpp);
  if (!s.game) return nullptr;
  s.converted = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, s.window->format->BitsPerPixel,
                                     s.window->format->Rmask, s.window->format->Gmask,
                                     s.window->format->Bmask, 0);
  if (!s.converted) {
    FreeGameSurfaces();
    return nullptr;
  }
  return s.game;
}

void SetColors(SDL_Surface* surface, const SDL_Color* colors, int first, int count) {
  // SDL takes a non-const table but only reads it.
  SDL_SetColors(surface, const_cast<SDL_Color*>(colors), first, count);
}

int Flip(SDL_Surface* surface) {
  auto& s = detail::S();
  int result = 0;
  if (IsHandheld() || surface != s.game || !s.window) {
    result = SDL_Flip(surface);
  } else {
    const int scale = s.options.scale < 1 ? 1 : s.options.scale;
    if (scale == 1) {
      SDL_BlitSurface(s.game, nullptr, s.window, nullptr);
    } else {
      SDL_BlitSurface(s.game, nullptr, s.converted, nullptr);
      ScaleInto(s.converted, s.window, scale);
    }
    result = SDL_Flip(s.window);
  }
  const int frame = ++s.frames;
  Capture(surface, frame);
  if (s.frameHook) s.frameHook(surface, frame);
  if (s.options.virtualClock) s.virtualNow += s.options.frameStepMs;
  StopWhenAsked(frame);
  return result;
}

int FramesShown() { return detail::S().frames; }

void SetFrameHook(std::function<void(SDL_Surface*, int)> hook) { detail::S().frameHook = std::move(hook); }

namespace detail {

void CloseDisplay() {
  FreeGameSurfaces();
  S().window = nullptr;
}

}  // namespace detail

}  // namespace platform
