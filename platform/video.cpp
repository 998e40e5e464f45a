// The display: opening the mode, showing frames (scaled into the PC window), capture and hooks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/file_read.h"
#include "platform/internal.h"
#include "platform/picture_decode.h"
#if PLATFORM_BROWSER
#include "platform/browser.h"
#endif

namespace platform {
namespace {

constexpr int kWindowBpp = 32;
constexpr const char* kWindowIconFile = "icon.bmp";  // written into each game's data directory
constexpr SDL_Color kWindowIconKey{255, 0, 255, 0};    // its transparent colour, magenta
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
void ScaleRows(const SDL_Surface* from, SDL_Surface* to, int scale, int left, int top) {
  const int rows = std::min(from->h, (to->h - top) / scale);
  const int columns = std::min(from->w, (to->w - left) / scale);
  for (int y = 0; y < rows; ++y) {
    const auto* src = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(from->pixels) + y * from->pitch);
    auto* row = static_cast<Uint8*>(to->pixels) + (top + y * scale) * to->pitch + left * sizeof(Pixel);
    auto* out = reinterpret_cast<Pixel*>(row);
    for (int x = 0; x < columns; ++x)
      for (int k = 0; k < scale; ++k) *out++ = src[x];
    for (int k = 1; k < scale; ++k) std::memcpy(row + k * to->pitch, row, columns * scale * sizeof(Pixel));
  }
}

// Copies `from` (window format, game size) into the window at (left, top), each pixel as a
// scale x scale block.
void ScaleInto(SDL_Surface* from, SDL_Surface* to, int scale, int left, int top) {
  if (SDL_LockSurface(to) != 0) return;
  switch (to->format->BytesPerPixel) {
    case 4: ScaleRows<Uint32>(from, to, scale, left, top); break;
    case 2: ScaleRows<Uint16>(from, to, scale, left, top); break;
    default: break;  // the window is opened at 32 bits; other depths are not asked for
  }
  SDL_UnlockSurface(to);
}

// The screen's size, asked of SDL before the first mode is set (afterwards SDL reports the mode).
void AskDesktopSize() {
  auto& s = detail::S();
  if (s.desktopAsked) return;
  s.desktopAsked = true;
  const SDL_VideoInfo* info = SDL_GetVideoInfo();
  if (info && info->current_w > 0 && info->current_h > 0) {
    s.desktopWidth = info->current_w;
    s.desktopHeight = info->current_h;
  }
}

// The largest whole scale of the game's picture that fits width x height (at least 1).
int FittingScale(int width, int height) {
  const auto& s = detail::S();
  return std::max(1, std::min(width / s.gameWidth, height / s.gameHeight));
}

// Places the game's picture in the window just opened: the largest whole scale that fits, centred,
// the rest black (the aspect is kept).
void FitPicture() {
  auto& s = detail::S();
  s.viewScale = FittingScale(s.window->w, s.window->h);
  s.viewX = std::max(0, (s.window->w - s.gameWidth * s.viewScale) / 2);
  s.viewY = std::max(0, (s.window->h - s.gameHeight * s.viewScale) / 2);
  SDL_FillRect(s.window, nullptr, 0);
}

// Opens the display for the game's size: a resizable window scaled by the option (by the largest
// scale the screen holds when the option's is larger), or the whole screen. A screen that refuses
// full screen gets the window.
bool OpenWindow() {
  auto& s = detail::S();
  int scale = std::max(1, s.options.scale);
  if (s.desktopWidth > 0 && s.desktopHeight > 0) scale = std::min(scale, FittingScale(s.desktopWidth, s.desktopHeight));
  const int windowWidth = s.gameWidth * scale;
  const int windowHeight = s.gameHeight * scale;
  if (s.fullscreen) {
    // Without a known screen size, full screen takes the window's size.
    const int width = s.desktopWidth > 0 ? s.desktopWidth : windowWidth;
    const int height = s.desktopHeight > 0 ? s.desktopHeight : windowHeight;
    s.window = SDL_SetVideoMode(width, height, kWindowBpp, SDL_SWSURFACE | SDL_FULLSCREEN);
    if (s.window) {
      FitPicture();
      return true;
    }
    s.fullscreen = false;
  }
  s.window = SDL_SetVideoMode(windowWidth, windowHeight, kWindowBpp, SDL_SWSURFACE | SDL_RESIZABLE);
  if (!s.window) return false;
  FitPicture();
  return true;
}

// The game's icon for the window's title bar and the task list: "icon.bmp" in the data directory,
// its magenta pixels transparent. Without one the window keeps the desktop's default icon.
void ShowWindowIcon() {
  SDL_Surface* icon = LoadWindowIcon(kWindowIconFile);
  if (!icon) return;
  SDL_WM_SetIcon(icon, nullptr);  // SDL builds the mask from the colour key
  SDL_FreeSurface(icon);
}

bool MakeConvertedSurface() {
  auto& s = detail::S();
  if (s.converted) SDL_FreeSurface(s.converted);
  s.converted = SDL_CreateRGBSurface(SDL_SWSURFACE, s.gameWidth, s.gameHeight, s.window->format->BitsPerPixel,
                                     s.window->format->Rmask, s.window->format->Gmask,
                                     s.window->format->Bmask, 0);
  return s.converted != nullptr;
}

// Puts the game's frame into the window and shows it.
int ShowGameFrame() {
  auto& s = detail::S();
  if (s.viewScale == 1) {
    SDL_Rect at{static_cast<Sint16>(s.viewX), static_cast<Sint16>(s.viewY), 0, 0};
    SDL_BlitSurface(s.game, nullptr, s.window, &at);
  } else {
    SDL_BlitSurface(s.game, nullptr, s.converted, nullptr);
    ScaleInto(s.converted, s.window, s.viewScale, s.viewX, s.viewY);
  }
  return SDL_Flip(s.window);
}

// In a browser the frame goes to the page's canvas, and the page gets its turn: on the virtual
// clock the game never waits, and the page would otherwise not run until the game ends.
void ShowBrowserFrame(SDL_Surface* surface) {
#if PLATFORM_BROWSER
  browser::ShowFrame(surface);
  if (detail::S().options.virtualClock) browser::Wait(0);
#else
  (void)surface;
#endif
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
#if PLATFORM_BROWSER
  // The page's canvas is the window; the page scales it.
  s.gameWidth = width;
  s.gameHeight = height;
  if (!browser::OpenCanvas(width, height)) return nullptr;
  s.game = CreateGameSurface(width, height, bpp);
  return s.game;
#endif
  if (!s.options.title.empty()) SDL_WM_SetCaption(s.options.title.c_str(), s.options.title.c_str());
  // SDL 1.2 takes the icon only before the first mode is set.
  if (!s.window) ShowWindowIcon();
  AskDesktopSize();
  s.gameWidth = width;
  s.gameHeight = height;
  s.fullscreen = (flags & SDL_FULLSCREEN) != 0 || s.options.fullscreen;
  if (!OpenWindow()) return nullptr;
  s.game = CreateGameSurface(width, height, bpp);
  if (!s.game || !MakeConvertedSurface()) {
    FreeGameSurfaces();
    return nullptr;
  }
  return s.game;
}

void ToggleFullScreen() {
  auto& s = detail::S();
#if PLATFORM_BROWSER
  browser::ToggleFullScreen();
#endif
  if (IsHandheld() || !s.window || !s.game) return;
  s.fullscreen = !s.fullscreen;
  if (!OpenWindow()) {
    // Neither mode of the new kind opened: go back to the one that worked.
    s.fullscreen = !s.fullscreen;
    if (!OpenWindow()) return;
  }
  if (MakeConvertedSurface()) ShowGameFrame();
}

SDL_Surface* LoadWindowIcon(const std::string& path) {
  // A window icon is a small picture; the size bounds what is read of a stray file.
  constexpr size_t kMostIconBytes = 1 << 20;
  std::string bytes, reason;
  if (!ReadSmallFile(path, kMostIconBytes, &bytes, &reason)) return nullptr;
  SDL_Surface* icon = DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &reason);
  if (!icon) return nullptr;
  SDL_SetColorKey(icon, SDL_SRCCOLORKEY, SDL_MapRGB(icon->format, kWindowIconKey.r, kWindowIconKey.g, kWindowIconKey.b));
  return icon;
}

namespace detail {

void ResizeWindow(int width, int height) {
  auto& s = S();
  if (IsHandheld() || !s.window || !s.game || s.fullscreen) return;
  SDL_Surface* resized = SDL_SetVideoMode(std::max(1, width), std::max(1, height), kWindowBpp,
                                          SDL_SWSURFACE | SDL_RESIZABLE);
  if (!resized) {
    // The window manager's size could not be had: back to the size the game opened with.
    if (!OpenWindow()) return;
  } else {
    s.window = resized;
    FitPicture();
  }
  if (MakeConvertedSurface()) ShowGameFrame();
}

}  // namespace detail

void SetDesktopSize(int width, int height) {
  auto& s = detail::S();
  s.desktopWidth = width;
  s.desktopHeight = height;
  s.desktopAsked = width > 0 && height > 0;
}

void SetColors(SDL_Surface* surface, const SDL_Color* colors, int first, int count) {
  // SDL takes a non-const table but only reads it.
  SDL_SetColors(surface, const_cast<SDL_Color*>(colors), first, count);
}

int Flip(SDL_Surface* surface) {
  auto& s = detail::S();
  int result = 0;
  if (IsBrowser()) {
    ShowBrowserFrame(surface);
  } else if (IsHandheld() || surface != s.game || !s.window) {
    result = SDL_Flip(surface);
  } else {
    result = ShowGameFrame();
  }
  const int frame = ++s.frames;
  detail::FrameSeen();
  detail::ForgetLatchedPresses();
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
