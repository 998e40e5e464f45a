// The modal Yes/No question and the quit question.
#include "brenvik/kit/yes_no.h"

#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "brenvik/kit/screen_runner.h"
#include "platform/platform.h"

namespace brenvik {

namespace {
constexpr int kYesX = 35, kNoX = 115, kAnswerY = 220;
// Both hands sit 23 pixels left of their word (35 - 12 and 115 - 92) and 4 above it; move them
// together with the words.
constexpr int kYesCursorX = 12, kNoCursorX = 92, kAnswerCursorY = 216;
void DrawYesNoFrame(const QuestionLook& look, const char* question, int choice) {
  BlitAt(look.dialogBox, look.screen, 0, kDialogY);
  DrawFontText(look.screen, look.font, kDialogTextX, kDialogTextY, question);
  DrawFontText(look.screen, look.font, kYesX, kAnswerY, "Yes");
  DrawFontText(look.screen, look.font, kNoX, kAnswerY, "No");
  DrawCursorHand(look.screen, look.cursorImage, choice == 1 ? kYesCursorX : kNoCursorX, kAnswerCursorY);
}

}  // namespace

bool RunYesNo(const QuestionLook& look, const char* question, CloseAnswer close,
              const std::function<void()>& askToClose) {
  int choice = 1;
  // Preset because a quit event leaves without setting an answer; only B or Space overwrites it.
  bool answer = close == CloseAnswer::Yes;
  ModalScreen dialog;
  dialog.screenshot = look.takeScreenshot;
  // When set, the runner gives quit events to this hook and the input below never sees them.
  dialog.close = askToClose;
  dialog.input = [&](const SDL_Event& e) {
    // With two answers, one step either way is a toggle.
    const bool left = IsButtonDown(e, platform::kLeft) || IsKeyDown(e, SDLK_LEFT);
    const bool right = IsButtonDown(e, platform::kRight) || IsKeyDown(e, SDLK_RIGHT);
    if (left || right) choice = choice == 1 ? 2 : 1;
    if (IsButtonDown(e, platform::kB) || IsKeyDown(e, SDLK_SPACE)) {
      answer = choice == 1;
      // Leaving at once keeps later events in the queue from changing the answer.
      return Go::LeaveNow;
    }
    // After Leave the remaining events are still read, so a Space waiting behind the quit event
    // still decides.
    return e.type == SDL_QUIT ? Go::Leave : Go::On;
  };
  dialog.frame = [&] {
    DrawYesNoFrame(look, question, choice);
    return Go::On;
  };
  RunScreen(look.screen, kMenuFrameMs, dialog);
  // Nothing is bought, loaded or saved on the way out of an ending program.
  return answer && !ProgramEnding();
}

bool RunQuitQuestion(const QuestionLook& look) {
  if (platform::IsHandheld()) return RunYesNo(look, kQuitQuestion, CloseAnswer::No);
  // No close hook is passed, so a second quit event reaches the dialog as Yes instead of opening
  // the question again.
  const bool yes = RunYesNo(look, kQuitQuestion, CloseAnswer::Yes);
  // Must follow RunYesNo, which returns false once the program is ending.
  if (yes) EndProgram();
  return yes;
}

std::function<void()> CloseHook(std::function<void()> ask) {
  // With a null hook the runner passes quit events to the screen's own input.
  if (platform::IsHandheld()) return nullptr;
  return ask;
}

}  // namespace brenvik
