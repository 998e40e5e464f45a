// The screen kit: bitmap text, the menu cursor, the Yes/No dialog, the message box, frame
// presentation, screenshots and the money line.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "brenvik/game.h"
#include "brenvik/drawing.h"
#include "brenvik/yes_no.h"
#include "brenvik/menu_kit.h"
#include "brenvik/input_events.h"
#include "platform/paths.h"
#include "platform/platform.h"

namespace {

constexpr int kMoneyX = 252, kMoneyY = 220;
constexpr int kMoneyRight = 316;       // where an 8-character line at kMoneyX ends
constexpr size_t kMoneyMaxChars = 12;  // beside the hint line of the in-game and option menus

constexpr const char* kShotPrefix = "screen";
constexpr const char* kShotSuffix = ".bmp";
constexpr size_t kMaxShotDigits = 9;  // keeps the number inside an int

// The N of a name "screenN.bmp", or 0 for any other name.
int ScreenshotNumber(const std::string& name) {
  const size_t prefix = std::strlen(kShotPrefix), suffix = std::strlen(kShotSuffix);
  if (name.size() <= prefix + suffix || name.compare(0, prefix, kShotPrefix) != 0) return 0;
  if (name.compare(name.size() - suffix, suffix, kShotSuffix) != 0) return 0;
  const std::string digits = name.substr(prefix, name.size() - prefix - suffix);
  if (digits.size() > kMaxShotDigits || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::atoi(digits.c_str());
}

// The highest N of the screenN.bmp files where screenshots are written; 0 when there is none.
int HighestScreenshotNumber() {
  std::filesystem::path dir = std::filesystem::path(platform::WritePath(kShotPrefix)).parent_path();
  if (dir.empty()) dir = ".";
  int highest = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    const int n = ScreenshotNumber(it->path().filename().string());
    if (n > highest) highest = n;
  }
  return highest;
}

}  // namespace

void BrenvikGame::DrawText(int x, int y, const char* text) { DrawFontText(screen, font, x, y, text); }

void BrenvikGame::DrawMenuCursor(int x, int y) { DrawCursorHand(screen, cursorImage, x, y); }

bool BrenvikGame::AskYesNo(const char* question) {
  return RunYesNo(screen, font, cursorImage, dialogBox, question, [this] { SaveScreenshot(); });
}

bool BrenvikGame::AskToClose() {
  const CloseAnswer close = platform::IsHandheld() ? CloseAnswer::No : CloseAnswer::Yes;
  return RunYesNo(screen, font, cursorImage, dialogBox, "Do you really want to quit?", [this] { SaveScreenshot(); },
                  close);
}

void BrenvikGame::ShowMessage(const char* text) {
  RunPlainScreen(*this, IsMessageClose, [&] {
    BlitAt(dialogBox, screen, 0, kDialogY);
    DrawText(kDialogTextX, kDialogTextY, text);
  });
}

void BrenvikGame::PresentFrame(Uint32 frameStart, Uint32 frameMs) { FlipAndWaitFrame(screen, frameStart, frameMs); }

void BrenvikGame::SaveScreenshot() {
  // Numbers continue after the highest screenshot already there, so no earlier one is replaced.
  const int highest = HighestScreenshotNumber();
  screenshotCounter = (screenshotCounter > highest ? screenshotCounter : highest) + 1;
  char name[32];
  std::snprintf(name, sizeof name, "%s%d%s", kShotPrefix, screenshotCounter, kShotSuffix);
  // The message is printed whether or not the file could be written, as the player expects
  // one line per press.
  SDL_RWops* file = SDL_RWFromFile(platform::WritePath(name).c_str(), "wb");
  if (file != nullptr) SDL_SaveBMP_RW(screen, file, 1);
  std::printf("%s saved!\n", name);
  std::fflush(stdout);
}

void BrenvikGame::DrawMoneyLine() {
  char line[400];  // "%0.2f" of the largest double has over 300 digits
  std::snprintf(line, sizeof line, "%0.2f$", save.money);
  if (std::strlen(line) > kMoneyMaxChars) std::snprintf(line, sizeof line, "%.4g$", save.money);
  // Up to 8 characters at the usual place; longer ones end at the same right edge.
  const int width = 8 * static_cast<int>(std::strlen(line));
  DrawText(std::min(kMoneyX, kMoneyRight - width), kMoneyY, line);
}
