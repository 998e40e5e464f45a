// What the game shows and reads: the display, the pad and the font, and the canvas the screens
// draw on.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <string>

#include "platform/platform.h"
#include "quarn/draw_kit.h"
#include "quarn/pictures.h"

namespace quarn {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kScreenBpp = 16;
static_assert(kScreenBpp == kPieceBpp, "pictures are cut in the display's depth");

struct Display {
  SDL_Surface* screen = nullptr;
  platform::Pad* joystick = nullptr;
  TTF_Font* font = nullptr;
  std::string fontBytes;  // the font file, read whole; the open font reads from it
  Uint32 videoFlags = 0;
};

// Where the screens draw: the display, the font and the frame box's tiles.
inline Canvas CanvasOf(const Display& display, const Pictures& pictures) {
  return {display.screen, display.font, pictures.frame};
}

}  // namespace quarn
