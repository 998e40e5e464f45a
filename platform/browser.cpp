// The browser's side of the platform: the page's canvas as the display, giving the page its turn
// while a game runs, the lasting storage of the player's files and downloads.
#include "platform/browser.h"

#include <emscripten.h>

#include <vector>

#include "platform/software_blit.h"

namespace platform::browser {

namespace {

namespace software = platform::software;

// RGBA bytes of the frame, the canvas's own layout.
std::vector<Uint8>& FrameBytes() {
  static std::vector<Uint8> bytes;
  return bytes;
}

}  // namespace

std::string DataDir(const std::string& game) { return "/data/" + game; }

bool OpenCanvas(int width, int height) {
  return EM_ASM_INT({
    var canvas = Module['canvas'];
    if (!canvas) return 0;
    canvas.width = $0;
    canvas.height = $1;
    return 1;
  }, width, height) != 0;
}

void ShowFrame(SDL_Surface* surface) {
  std::vector<Uint8>& rgba = FrameBytes();
  rgba.resize(static_cast<size_t>(surface->w) * surface->h * 4);
  const SDL_PixelFormat* f = surface->format;
  software::Picture picture;
  picture.pixels = static_cast<Uint8*>(surface->pixels);
  picture.pitch = surface->pitch;
  picture.layout = software::MakeLayout(f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
  if (f->palette) {
    picture.layout.palette = f->palette->colors;
    picture.layout.colours = f->palette->ncolors;
  }
  Uint8* out = rgba.data();
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x, out += 4) {
      software::GetRgba(software::ReadPixel(picture, x, y), picture.layout, &out[0], &out[1], &out[2], &out[3]);
      out[3] = 255;
    }
  }
  EM_ASM({
    var canvas = Module['canvas'];
    if (!canvas) return;
    if (!Module.frameContext) Module.frameContext = canvas.getContext('2d');
    var image = Module.frameContext.createImageData($1, $2);
    image.data.set(HEAPU8.subarray($0, $0 + $1 * $2 * 4));
    Module.frameContext.putImageData(image, 0, 0);
    if (Module['onFrame']) Module['onFrame']();
  }, rgba.data(), surface->w, surface->h);
}

void Wait(Uint32 ms) {
  emscripten_sleep(ms);
  // The page counts the main thread's time of a frame from here to the frame's end.
  EM_ASM({
    if (Module['onResume']) Module['onResume']();
  });
}

void ToggleFullScreen() {
  EM_ASM({
    if (Module['toggleFullScreen']) Module['toggleFullScreen']();
  });
}

bool SyncStorage() {
  // The page mounts the player's files on the browser's IndexedDB; a write reaches it only when
  // the file system is synced, and the save is done only then.
  EM_ASM({
    Module.storageState = 1;
    if (typeof IDBFS === 'undefined' || !Module['storageMounted']) { Module.storageState = 3; return; }
    FS.syncfs(false, function(error) { Module.storageState = error ? 3 : 2; });
  });
  constexpr int kWaiting = 1, kSaved = 2;
  constexpr int kMostWaits = 2500;  // some ten seconds: a storage that never answers has failed
  int state = kWaiting;
  for (int waits = 0; waits < kMostWaits && state == kWaiting; ++waits) {
    emscripten_sleep(1);
    state = EM_ASM_INT({ return Module.storageState; });
  }
  return state == kSaved;
}

void OfferDownload(const std::string& name, const void* data, size_t size) {
  EM_ASM({
    var bytes = HEAPU8.slice($1, $1 + $2);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = UTF8ToString($0);
    document.body.appendChild(link);
    link.click();
    link.remove();
    if (Module['onDownload']) Module['onDownload'](link.download, bytes);
  }, name.c_str(), data, size);
}

}  // namespace platform::browser
