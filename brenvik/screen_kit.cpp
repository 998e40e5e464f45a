// The screen kit: bitmap text, the menu cursor, the Yes/No dialog, the message box, frame
// presentation, screenshots and the money line.
#include <cstdio>

#include "brenvik/ccg_game.h"
#include "brenvik/frame.h"
#include "brenvik/menu_kit.h"
#include "brenvik/input_events.h"
#include "platform/paths.h"
#include "platform/platform.h"

namespace {

constexpr int kMoneyX = 252, kMoneyY = 220;

}  // namespace

void CCGGame::DrawText(int x, int y, const char* text) { DrawFontText(screen, font, x, y, text); }

void CCGGame::DrawMenuCursor(int x, int y) { DrawCursorHand(screen, cursorImage, x, y); }

bool CCGGame::AskYesNo(const char* question) {
  return RunYesNo(screen, font, cursorImage, dialogBox, question, [this] { SaveScreenshot(); });
}

void CCGGame::ShowMessage(const char* text) {
  RunPlainScreen(*this, IsMessageClose, [&] {
    BlitAt(dialogBox, screen, 0, kDialogY);
    DrawText(kDialogTextX, kDialogTextY, text);
  });
}

void CCGGame::PresentFrame(Uint32 frameStart, Uint32 frameMs) { FlipAndWaitFrame(screen, frameStart, frameMs); }

void CCGGame::SaveScreenshot() {
  ++screenshotCounter;
  char name[32];
  std::snprintf(name, sizeof name, "screen%d.bmp", screenshotCounter);
  // The message is printed whether or not the file could be written, as the player expects
  // one line per press.
  SDL_RWops* file = SDL_RWFromFile(platform::WritePath(name).c_str(), "wb");
  if (file != nullptr) SDL_SaveBMP_RW(screen, file, 1);
  std::printf("%s saved!\n", name);
  std::fflush(stdout);
}

void CCGGame::DrawMoneyLine() {
  char line[64];
  std::snprintf(line, sizeof line, "%0.2f$", save.money);
  DrawText(kMoneyX, kMoneyY, line);
}
