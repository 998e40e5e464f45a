// State shared by the platform layer's files; nothing outside platform/ includes this.
#pragma once

#include <SDL/SDL.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/recording_format.h"
#include "platform/testing.h"

namespace platform {

struct Pad {
  int index = 0;
  SDL_Joystick* joystick = nullptr;  // real joystick, when there is one
  bool open = false;
};

// Makes every "--word" of the command line its one-dash form "-word", so that the games' own
// readers of the command line see one spelling.
void ShortenLongOptions(int argc, char** argv);

// Reads and parses the input script at `path` (a regular file of at most a stated size) into
// `steps`; "" when it can be followed, else one line saying why not.
std::string ReadScriptFile(const std::string& path, std::vector<ScriptStep>* steps);

namespace detail {

constexpr int kMaxPads = 5;       // the console's pad and four external ones
constexpr int kVirtualButtons = 32;
constexpr int kVirtualAxes = 2;

struct State {
  Options options;
  Places places;

  Uint32 virtualNow = 0;

  SDL_Surface* window = nullptr;     // the real display
  SDL_Surface* game = nullptr;       // what the game draws into (the window itself on the handheld)
  SDL_Surface* converted = nullptr;  // the game frame in the window's format, before scaling
  int gameWidth = 0, gameHeight = 0;
  bool fullscreen = false;           // the window is the whole screen now
  int viewScale = 1;                 // where the game's picture lies in the window
  int viewX = 0, viewY = 0;
  int desktopWidth = 0, desktopHeight = 0;  // the screen's own size, once known
  bool desktopAsked = false;
  int frames = 0;
  std::function<void(SDL_Surface*, int)> frameHook;

  std::deque<SDL_Event> queue;
  std::vector<ScriptStep> script;
  std::vector<bool> scriptDone;
  bool quit = false;
  bool fullScreenKeyDown = false;  // Alt+Enter went down: its release is swallowed too
  int keyButtonCount[kButtonCount] = {};  // keys now held that play each button
  bool scriptButton[kButtonCount] = {};   // buttons held by pushed or scripted input
  // A press released before the game read the button still reads as held: from its press until
  // the input pumped after the game has read it, or until the frame is shown.
  bool pressLatched[kButtonCount] = {};
  bool latchRead[kButtonCount] = {};
  bool joystickButton[kButtonCount] = {};  // the console pad's joystick, as the last pump saw it
  Uint8 keys[SDLK_LAST] = {};  // keys now held
  // The key table GetKeyState shows: the keys held, and like the buttons' presses above, a key
  // pressed and released before the game read the table.
  Uint8 keysShown[SDLK_LAST] = {};
  bool keyLatched[SDLK_LAST] = {};
  bool keyLatchRead[SDLK_LAST] = {};
  std::deque<KeyPress> keyPresses;  // not yet taken by the game, oldest first
  ReplaceStep replaceFault = ReplaceStep::None;
  ConsoleMenu consoleMenu;
  ExecFunction exec;  // empty: the real execv
  RegisterMapper registerMapper;  // empty: /dev/mem

  Pad pads[kMaxPads];
  int virtualPads = -1;  // -1: real joysticks only
  int virtualAxis[kMaxPads][kVirtualAxes] = {};
  bool virtualButton[kMaxPads][kVirtualButtons] = {};
};

State& S();

// The clock as it runs, before a replay or a recording sees it.
Uint32 RawTicks();
// Takes one input in: the queue and the held states change as the game will see them.
void ApplyInput(const RecordedInput& input);
RecordedInput InputOf(const SDL_Event& event);
// The event a recorded input stands for (recorded_event.cpp).
SDL_Event EventOf(const RecordedInput& input);

// Recorded runs (recording.cpp): every reading, pump, input and frame the game sees passes here.
Uint32 TicksSeen(Uint32 raw);
bool ReplayPump();       // true: the recorded pump's input was delivered in place of a live pump
void PumpStarted();
void PumpEnded();
void InputTaken(const RecordedInput& input);
void ReplayCatchUp();    // input the recorded run took between pumps, due now
void FrameSeen();
bool ReplayHoldsClock(); // the readings come from a recording: waits need not pass
void LeaveReplay();      // the viewer closed the window: the run ends
void ResetRun();

// Moves due scripted steps and pending SDL events into the queue, translated for the game.
void Pump();
// A frame was shown: latched presses no longer read as held.
void ForgetLatchedPresses();
// Called by Flip after a frame is shown.
void AfterFlip();
void ResetInput();
void ClosePads();
// Frees the game surfaces and forgets the window (SDL frees it when it stops).
void CloseDisplay();
// The window manager resized the window (or maximised it): the picture is scaled again to fit.
void ResizeWindow(int width, int height);

}  // namespace detail
}  // namespace platform
