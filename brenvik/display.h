// The shell's display: the screen, the pictures drawn on it, and the drawing kit every screen of
// the shell uses (text, the menu cursor, the money line, the yes/no question, the message box and
// the screenshot key).
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <functional>

#include "brenvik/kit/picture_store.h"

namespace brenvik {

class Display {
 public:
  Display() = default;
  // The pictures go before SDL stops.
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Starts SDL, sets the video mode, caption and pad; false when there is no display.
  bool Open();
  // Decodes the built-in pictures for the display's format; false when one is broken.
  bool LoadPictures();

  SDL_Surface* Screen() const { return screen_; }
  const PictureStore& Pictures() const { return pictures_; }

  void DrawText(int x, int y, const char* text);
  void DrawMenuCursor(int x, int y);
  // The player's money at the bottom right of the in-game menus and the shop.
  void DrawMoneyLine(double money);
  bool AskYesNo(const char* question);
  // The quit question of the close button (and, on a PC, of Escape): there a second close
  // answers Yes, as a desktop program's close does; on the handheld it answers No.
  bool AskToClose();
  void ShowMessage(const char* text);
  // Writes the screen to the next free screenN.bmp and says so on standard output.
  void SaveScreenshot();
  // Removes what a kill while a screenshot was written may have left beside the screenshots.
  static void RemoveScreenshotLeftovers();
  // The screenshot key of a screen.
  std::function<void()> ScreenshotKey() {
    return [this] { SaveScreenshot(); };
  }

 private:
  PictureStore pictures_;  // owns every picture
  SDL_Surface* screen_ = nullptr;
  int32_t screenshotCounter_ = 0;  // the last screenN.bmp written, kept for the whole run
};

}  // namespace brenvik
