// The seven screens' per-frame handlers, called by the main loop with the display cleared.
#pragma once

#include "quarn/quarn_game.h"

namespace quarn {

using ScreenHandler = void (*)();

void IntroHandler();
void MenuHandler();
void PauseHandler();
void PlayHandler();
void CaughtHandler();
void NameEntryHandler();
void CreditsHandler();

// The handler of a screen state, or null for a value outside the seven.
ScreenHandler HandlerFor(int32_t state);

// Empties the event queue; every handler does this each frame.
void DrainEvents();

// The four face buttons (12 to 15) confirm or leave on every screen.
inline bool IsFaceButton(int button) { return button >= platform::kA && button <= platform::kY; }

}  // namespace quarn
