// The dispatch table of the seven screens' per-frame handlers (each lives with its screen).
#include "quarn/screens.h"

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

bool ConfirmPressed() {
  bool pressed = false;
  SDL_Event event;
  while (platform::PollEvent(&event)) {
    if (event.type == SDL_JOYBUTTONDOWN && IsConfirmButton(event.jbutton.button)) pressed = true;
  }
  return pressed;
}

ScreenHandler HandlerFor(int32_t state) {
  if (state < 0 || state >= kScreenStateCount) return nullptr;
  return kHandlers[state];
}

}  // namespace quarn
