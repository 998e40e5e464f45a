// The seven screens' per-frame handlers. Each drains the event queue as every screen must; what
// they draw beyond the cleared frame comes with play, rendering, records and the menu.
#include "screens.h"

namespace quarn {

namespace {

constexpr ScreenHandler kHandlers[kScreenStateCount] = {
    IntroHandler,      // Intro
    MenuHandler,       // Menu
    PauseHandler,      // Pause
    PlayHandler,       // Play
    CaughtHandler,     // Caught
    NameEntryHandler,  // NameEntry
    CreditsHandler,    // Credits
};

}  // namespace

void DrainEvents() {
  SDL_Event event;
  while (platform::PollEvent(&event)) {
  }
}

void IntroHandler() { DrainEvents(); }
void MenuHandler() { DrainEvents(); }
void PauseHandler() { DrainEvents(); }
void PlayHandler() { DrainEvents(); }
void CaughtHandler() { DrainEvents(); }
void NameEntryHandler() { DrainEvents(); }
void CreditsHandler() { DrainEvents(); }

ScreenHandler HandlerFor(int32_t state) {
  if (state < 0 || state >= kScreenStateCount) return nullptr;
  return kHandlers[state];
}

}  // namespace quarn
