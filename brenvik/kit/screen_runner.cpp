// The one frame loop of every screen.
#include "brenvik/kit/screen_runner.h"

#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "platform/platform.h"

namespace brenvik {

namespace {

// Reads the pending events; LeaveNow at once, Leave once all are read.
Go ReadEvents(const ModalScreen& screen) {
  Go go = Go::On;
  SDL_Event e;
  while (platform::PollEvent(&e)) {
    if (screen.screenshot && IsKeyDown(e, SDLK_s)) screen.screenshot();
    if (screen.close && e.type == SDL_QUIT) {
      screen.close();
    } else if (screen.input) {
      const Go asked = screen.input(e);
      if (asked == Go::LeaveNow) return Go::LeaveNow;
      if (asked == Go::Leave) go = Go::Leave;
    }
    // The question may have been asked here or on a screen this input opened.
    if (ProgramEnding()) return Go::LeaveNow;
  }
  return go;
}

}  // namespace

void EndProgram() { platform::RequestQuit(); }

// The platform's quit request: brenvik's keyboard mode leaves setting it to the game.
bool ProgramEnding() { return platform::QuitRequested(); }

void RunScreen(SDL_Surface* display, Pace pace, const ModalScreen& screen) {
  for (;;) {
    if (ProgramEnding()) return;
    const Uint32 frameStart = platform::Ticks();
    const Go events = ReadEvents(screen);
    if (events == Go::LeaveNow) return;
    const Go step = screen.frame ? screen.frame() : Go::On;
    if (step == Go::LeaveNow || ProgramEnding()) return;
    if (pace.last != nullptr) {
      FlipAndPace(display, pace.last, pace.frameMs);
    } else {
      FlipAndWaitFrame(display, frameStart, pace.frameMs);
    }
    if (events == Go::Leave || step == Go::Leave) return;
    if (screen.shown) screen.shown();
  }
}

void RunScreen(SDL_Surface* display, Uint32 frameMs, const ModalScreen& screen) {
  Uint32 last = platform::Ticks();
  RunScreen(display, Pace::SinceLast(&last, frameMs), screen);
}

void TakeEvents(const std::function<void(const SDL_Event&)>& take) {
  SDL_Event e;
  while (platform::PollEvent(&e)) {
    if (take) take(e);
  }
}

}  // namespace brenvik
