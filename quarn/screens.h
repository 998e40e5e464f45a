// The seven screens' per-frame handlers, called by the main loop with the display cleared.
#pragma once

#include "quarn/quarn_game.h"

namespace quarn {

using ScreenHandler = void (*)(QuarnGame& game);

void IntroHandler(QuarnGame& game);
void MenuHandler(QuarnGame& game);
void PauseHandler(QuarnGame& game);
void PlayHandler(QuarnGame& game);
void CaughtHandler(QuarnGame& game);
void NameEntryHandler(QuarnGame& game);
void CreditsHandler(QuarnGame& game);

// The handler of a screen state, or null for a value outside the seven.
ScreenHandler HandlerFor(int32_t state);

// The four face buttons (12 to 15) confirm or leave on every screen.
inline bool IsFaceButton(int button) { return button >= platform::kA && button <= platform::kY; }
// On the screens where START means nothing of its own (intro, menu, credits, caught, name entry)
// it confirms as the face buttons do: Return, which plays it on a PC, is what a player presses.
inline bool IsConfirmButton(int button) { return IsFaceButton(button) || button == platform::kStart; }

// Empties the event queue of a screen that only waits for a confirmation; true when a confirming
// button was pressed in it (a button held from an earlier screen is no press).
bool ConfirmPressed();

}  // namespace quarn
