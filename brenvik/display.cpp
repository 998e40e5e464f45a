// The shell's display: opening it, bitmap text, the menu cursor, the Yes/No dialog, the message
// box, screenshots and the money line.
#include "brenvik/display.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "brenvik/menu_kit.h"
#include "platform/file_replace.h"
#include "platform/paths.h"
#include "platform/picture_decode.h"
#include "platform/platform.h"
#include "platform/version.h"

namespace brenvik {

namespace {

constexpr const char* kCaptionName = "Brenvik";
constexpr int kScreenW = 320;
constexpr int kScreenH = 240;
constexpr int kScreenBpp = 16;

constexpr int kMoneyX = 252, kMoneyY = 220;
constexpr int kMoneyRight = 316;       // where an 8-character line at kMoneyX ends
constexpr size_t kMoneyMaxChars = 12;  // beside the hint line of the in-game and option menus

constexpr const char* kShotPrefix = "screen";
constexpr const char* kShotSuffix = ".bmp";
constexpr size_t kMaxShotDigits = 9;  // keeps the number inside an int
// Another brenvik may take the next number between the look and the write: a few more tries.
constexpr int kShotNameTries = 8;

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
int HighestScreenshotNumber();

int HighestScreenshotNumber() {
  const std::filesystem::path dir = platform::PictureDirectory();
  int highest = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    const int n = ScreenshotNumber(it->path().filename().string());
    if (n > highest) highest = n;
  }
  return highest;
}

}  // namespace

void Display::RemoveScreenshotLeftovers() {
  platform::RemoveLeftoversIn(platform::PictureDirectory(),
                              [](const std::string& name) { return ScreenshotNumber(name) > 0; });
}

Display::~Display() {
  pictures_.Free();
  platform::Quit();
}

bool Display::Open() {
  if (!platform::Start(platform::Sound::Required)) return false;
  screen_ = platform::SetVideoMode(kScreenW, kScreenH, kScreenBpp, 0);
  const std::string caption = std::string(kCaptionName) + " " + platform::kVersion;
  SDL_WM_SetCaption(caption.c_str(), caption.c_str());
  SDL_ShowCursor(0);
  platform::OpenPad(0);  // the console's pad; a keyboard alone also plays
  return screen_ != nullptr;
}

bool Display::LoadPictures() { return pictures_.Load(screen_->format); }

void Display::DrawText(int x, int y, const char* text) { DrawFontText(screen_, pictures_[Picture::Font], x, y, text); }

void Display::DrawMenuCursor(int x, int y) { DrawCursorHand(screen_, pictures_[Picture::Cursor], x, y); }

QuestionLook Display::Look() {
  return QuestionLook{screen_, pictures_[Picture::Font], pictures_[Picture::Cursor], pictures_[Picture::DialogBox],
                      ScreenshotKey()};
}

bool Display::AskYesNo(const char* question) { return RunYesNo(Look(), question, CloseAnswer::No, CloseQuestion()); }

bool Display::AskToClose() { return RunQuitQuestion(Look()); }

std::function<void()> Display::CloseQuestion() {
  return CloseHook([this] { AskToClose(); });
}

void Display::ShowMessage(const char* text) {
  RunPlainScreen(*this, IsMessageClose, [&] {
    BlitAt(pictures_[Picture::DialogBox], screen_, 0, kDialogY);
    DrawText(kDialogTextX, kDialogTextY, text);
  });
}

void Display::SaveScreenshot() {
  // Numbers continue after the highest screenshot already there, and a file is written whole
  // under a name that is still free, so no earlier one is replaced.
  const int highest = HighestScreenshotNumber();
  screenshotCounter_ = (screenshotCounter_ > highest ? screenshotCounter_ : highest) + 1;
  char name[32];
  std::snprintf(name, sizeof name, "%s%d%s", kShotPrefix, screenshotCounter_, kShotSuffix);
  const std::vector<uint8_t> bytes = platform::EncodeBmp(screen_);
  for (int tries = 1; !bytes.empty() && tries <= kShotNameTries; ++tries) {
    if (platform::CreateFileWhole(platform::PicturePath(name), bytes.data(), bytes.size()) || errno != EEXIST) break;
    std::snprintf(name, sizeof name, "%s%d%s", kShotPrefix, ++screenshotCounter_, kShotSuffix);
  }
  // In a browser the picture is also handed to the player as a download.
  if (!bytes.empty()) platform::OfferDownload(name, bytes.data(), bytes.size());
  // The message is printed whether or not the file could be written, as the player expects
  // one line per press.
  std::printf("%s saved!\n", name);
  std::fflush(stdout);
}

void Display::DrawMoneyLine(double money) {
  char line[400];  // "%0.2f" of the largest double has over 300 digits
  std::snprintf(line, sizeof line, "%0.2f$", money);
  if (std::strlen(line) > kMoneyMaxChars) std::snprintf(line, sizeof line, "%.4g$", money);
  // Up to 8 characters at the usual place; longer ones end at the same right edge.
  const int width = 8 * static_cast<int>(std::strlen(line));
  DrawText(std::min(kMoneyX, kMoneyRight - width), kMoneyY, line);
}

}  // namespace brenvik
