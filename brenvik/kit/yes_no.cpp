// The modal Yes/No question.
#include "brenvik/kit/yes_no.h"

#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "brenvik/kit/screen_runner.h"
#include "platform/platform.h"

namespace brenvik {

namespace {
constexpr int kYesX = 35, kNoX = 115, kAnswerY = 220;
constexpr int kYesCursorX = 12, kNoCursorX = 92, kAnswerCursorY = 216;
void DrawYesNoFrame(SDL_Surface* screen, SDL_Surface* font, SDL_Surface* cursorImage, SDL_Surface* dialogBox,
                    const char* question, int choice) {
  BlitAt(dialogBox, screen, 0, kDialogY);
  DrawFontText(screen, font, kDialogTextX, kDialogTextY, question);
  DrawFontText(screen, font, kYesX, kAnswerY, "Yes");
  DrawFontText(screen, font, kNoX, kAnswerY, "No");
  DrawCursorHand(screen, cursorImage, choice == 1 ? kYesCursorX : kNoCursorX, kAnswerCursorY);
}

}  // namespace

bool RunYesNo(SDL_Surface* screen, SDL_Surface* font, SDL_Surface* cursorImage, SDL_Surface* dialogBox,
              const char* question, const std::function<void()>& takeScreenshot, CloseAnswer close) {
  int choice = 1;
  bool answer = close == CloseAnswer::Yes;
  ModalScreen dialog;
  dialog.screenshot = takeScreenshot;
  dialog.input = [&](const SDL_Event& e) {
    // With two answers, one step either way is a toggle.
    const bool left = IsButtonDown(e, platform::kLeft) || IsKeyDown(e, SDLK_LEFT);
    const bool right = IsButtonDown(e, platform::kRight) || IsKeyDown(e, SDLK_RIGHT);
    if (left || right) choice = choice == 1 ? 2 : 1;
    if (IsButtonDown(e, platform::kB) || IsKeyDown(e, SDLK_SPACE)) {
      answer = choice == 1;
      return Go::LeaveNow;
    }
    return e.type == SDL_QUIT ? Go::Leave : Go::On;
  };
  dialog.frame = [&] {
    DrawYesNoFrame(screen, font, cursorImage, dialogBox, question, choice);
    return Go::On;
  };
  RunScreen(screen, kMenuFrameMs, dialog);
  return answer;
}

}  // namespace brenvik
