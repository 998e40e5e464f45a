// The shell's display: the screen, the pictures drawn on it, and the drawing kit every screen of
// the shell uses (text, the menu cursor, the money line, the yes/no question, the message box and
// the screenshot key).
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <functional>

#include "brenvik/kit/picture_store.h"
#include "brenvik/kit/yes_no.h"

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
  // A question; on a PC a close while it is shown asks the quit question over it.
  bool AskYesNo(const char* question);
  // The quit question of Escape and the window's close button (RunQuitQuestion): on a PC a second
  // close answers Yes and Yes ends the program; on the handheld a close answers No.
  bool AskToClose();
  // Every shell screen's close hook (ModalScreen::close): AskToClose on a PC, null on the handheld.
  std::function<void()> CloseQuestion();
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
  QuestionLook Look();

  PictureStore pictures_;  // owns every picture
  SDL_Surface* screen_ = nullptr;
  int32_t screenshotCounter_ = 0;  // the last screenN.bmp written, kept for the whole run
};

}  // namespace brenvik
