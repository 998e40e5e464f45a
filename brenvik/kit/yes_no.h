// The modal Yes/No question at the bottom of the screen, and the panel it shares with the
// message boxes.
#pragma once

#include <SDL/SDL.h>

#include <functional>

namespace brenvik {

// The panel of the Yes/No question and the message box, and the line of text on it.
constexpr int kDialogY = 190;
constexpr int kDialogTextX = 12, kDialogTextY = 200;

// What a quit event (the window's close button) answers while the question is shown.
enum class CloseAnswer { No, Yes };

// The modal Yes/No question at the bottom of the screen, Yes chosen first: Left and Right toggle,
// B or Space answers at once, a quit event answers `close` after one more frame. Key 's' calls
// takeScreenshot when one is given (the deck's own question has no screenshot key).
bool RunYesNo(SDL_Surface* screen, SDL_Surface* font, SDL_Surface* cursorImage, SDL_Surface* dialogBox,
              const char* question, const std::function<void()>& takeScreenshot,
              CloseAnswer close = CloseAnswer::No);

}  // namespace brenvik
