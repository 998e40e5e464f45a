// The inputs and drawing shared by the menus: wrap-around cursor, select and close inputs, the
// right-hand item column with its status, hint and money lines.
#pragma once

#include <SDL/SDL.h>

#include <functional>

#include "brenvik/kit/input_events.h"
#include "platform/platform.h"

namespace brenvik {

class Display;

// Y, Return or the handheld's close button leave a menu (on a PC a close asks the quit question on
// every screen, see screen_runner.h).
inline bool IsMenuClose(const SDL_Event& e) {
  return IsButtonDown(e, platform::kY) || IsKeyDown(e, SDLK_RETURN) || e.type == SDL_QUIT;
}

// B, Y, Return, Space or the handheld's close button leave an information screen.
inline bool IsInfoClose(const SDL_Event& e) {
  return IsButtonDown(e, platform::kB) || IsButtonDown(e, platform::kY) || IsKeyDown(e, SDLK_RETURN) ||
         IsKeyDown(e, SDLK_SPACE) || e.type == SDL_QUIT;
}

// B, Space or the handheld's close button close a message or the shopkeeper's talk.
inline bool IsMessageClose(const SDL_Event& e) {
  return IsButtonDown(e, platform::kB) || IsKeyDown(e, SDLK_SPACE) || e.type == SDL_QUIT;
}

// A screen with nothing to choose: `draw` paints each frame until `closes` accepts an input (the
// frame after it is still drawn); 's' saves a screenshot.
void RunPlainScreen(Display& display, bool (*closes)(const SDL_Event&), const std::function<void()>& draw);
// An information screen (credits, notice board).
inline void RunInfoScreen(Display& display, const std::function<void()>& draw) {
  RunPlainScreen(display, IsInfoClose, draw);
}

// The cursor of a column menu with a status line and a hint line (in-game and option menus):
// moving it quiets the status and shows the hint of the item now under it.
struct ColumnCursor {
  int cursor;
  int status;
  int hint;
  // Handles Up and Down; `quiet` is the menu's empty status.
  void Move(const SDL_Event& e, int count, int quiet) {
    if (!IsUp(e) && !IsDown(e)) return;
    cursor = IsUp(e) ? CursorUp(cursor, count) : CursorDown(cursor, count);
    status = quiet;
    hint = cursor;
  }
};

// The right-hand column: five item slots at x 260, y 14 + 20 * slot (null: a blank line).
constexpr int kColumnSlots = 5;
constexpr int kStatusX = 12, kStatusY = 208;
constexpr int kHintX = 12, kHintY = 220;

// The left card pack of the deck picture, shown by the shop and the in-game menu.
constexpr int kDeckPackW = 28, kDeckPackH = 54;

// Draws the items and the cursor beside the cursor-th non-blank item (cursor counts from 1).
void DrawItemColumn(Display& display, const char* const (&slots)[kColumnSlots], int cursor);
// Number of non-blank slots: the cursor's range.
int ItemCount(const char* const (&slots)[kColumnSlots]);

}  // namespace brenvik
