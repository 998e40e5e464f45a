// The modal Yes/No question at the bottom of the screen, the quit question of Escape and the
// window's close button, and the panel they share with the message boxes.
#pragma once

#include <SDL/SDL.h>

#include <functional>

namespace brenvik {

// The panel of the Yes/No question and the message box, and the line of text on it.
constexpr int kDialogY = 190;
constexpr int kDialogTextX = 12, kDialogTextY = 200;

constexpr const char* kQuitQuestion = "Do you really want to quit?";

// What a quit event (the window's close button) answers while the question is shown.
enum class CloseAnswer { No, Yes };

// The pictures a question is drawn with, and the screenshot key ('s') of the screens it is asked
// on (null: none, as in the duels of the handheld).
struct QuestionLook {
  SDL_Surface* screen;
  SDL_Surface* font;
  SDL_Surface* cursorImage;
  SDL_Surface* dialogBox;
  std::function<void()> takeScreenshot;
};

// The modal Yes/No question at the bottom of the screen, Yes chosen first: Left and Right toggle,
// B or Space answers at once, a quit event answers `close` after one more frame. With `askToClose`
// (a PC's questions other than the quit question) a quit event asks that instead, as on every
// screen, and the question answers No when the program ends.
bool RunYesNo(const QuestionLook& look, const char* question, CloseAnswer close = CloseAnswer::No,
              const std::function<void()>& askToClose = nullptr);

// The quit question. On a PC a quit event while it is shown answers Yes, as a desktop program's
// second close does, and Yes ends the program (EndProgram); on the handheld a quit event answers
// No and the caller decides what Yes does.
bool RunQuitQuestion(const QuestionLook& look);

// A screen's close hook (ModalScreen::close) that runs `ask`, its owner's quit question: on a PC;
// null on the handheld, where each screen takes the close itself.
std::function<void()> CloseHook(std::function<void()> ask);

}  // namespace brenvik
