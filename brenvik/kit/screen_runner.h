// The one frame loop of every screen of the shell and the duels: read the pending events, let
// the screen step and draw, flip and pace. A screen is its input, its frame and, where it asks
// something after a frame is shown, that question; screens nest by calling the runner again
// from their input, so the call stack is the screen stack. On a PC Escape and the window's close
// button ask the quit question on every screen, and its Yes ends the program: every screen on the
// stack then leaves at once and the entry function returns through the normal shutdown.
#pragma once

#include <SDL/SDL.h>

#include <functional>

namespace brenvik {

// What a screen's step asks of the runner.
enum class Go {
  On,        // the next frame
  Leave,     // leave after this frame is shown (the rest of the events are still read)
  LeaveNow,  // leave at once: no more events read, nothing drawn or shown
};

// How a frame ends after the flip.
struct Pace {
  // Waits until frameMs after the previous frame (whose time *last keeps, across screens that
  // share it); *last is the time the runner starts unless given.
  static Pace SinceLast(Uint32* last, Uint32 frameMs) { return Pace{last, frameMs}; }
  // Waits until frameMs after this frame began, before its events were read.
  static Pace FromStart(Uint32 frameMs) { return Pace{nullptr, frameMs}; }
  Uint32* last;
  Uint32 frameMs;
};

struct ModalScreen {
  // One event; null: events are only taken.
  std::function<Go(const SDL_Event&)> input;
  // After the events: the step and the drawing; Leave and On show the frame.
  std::function<Go()> frame;
  // After the frame is shown and paced, when the screen stays (a question asked between frames,
  // whose answer the next frame acts on); null: nothing.
  std::function<void()> shown;
  // Key 's' saves a screenshot (before the screen sees the key); null: no screenshot key.
  std::function<void()> screenshot;
  // A quit event (Escape or the window's close button) asks the quit question here instead of
  // reaching the input (the screen stays when it is answered No); null: the input takes it, as
  // every screen of the handheld does.
  std::function<void()> close;
};

// Yes to the quit question on a PC: the program ends. Every running screen leaves at once, before
// its next event or frame, and a screen started afterwards shows nothing.
void EndProgram();
bool ProgramEnding();

// Runs the screen until it leaves. With a SinceLast pace and no time of its own the pace
// starts at the runner's start.
void RunScreen(SDL_Surface* display, Pace pace, const ModalScreen& screen);
// The same with its own frame time, starting now.
void RunScreen(SDL_Surface* display, Uint32 frameMs, const ModalScreen& screen);

// Takes every pending event, passing each to `take` (null: dropped); during animations.
void TakeEvents(const std::function<void(const SDL_Event&)>& take);

}  // namespace brenvik
