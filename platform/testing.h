// What tests, benchmarks and the capture command may steer: the virtual clock, frame hooks,
// scripted input, virtual pads, faults in file replacement, the console's menu program and the
// handheld's registers. Games never include this.
#pragma once

#include <SDL/SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

// ---- clock and frames ------------------------------------------------------------------------
void AdvanceClock(Uint32 ms);  // virtual clock only: time passing inside a frame
int FramesShown();             // flips since Configure
// Called after every Flip with the game surface and the flip number (tests read frames here).
void SetFrameHook(std::function<void(SDL_Surface*, int)> hook);

// The seed RunSeed gives from now on (a recording keeps it): a recorded test run of its own.
void SetRunSeed(unsigned seed);

// ---- scripted input --------------------------------------------------------------------------
// Queues input for delivery: immediately, or once the given flip count or virtual time is reached.
void PushButton(int button, bool down);
void PushKey(SDLKey key, bool down);   // passes through the key table like a real key
void PushQuit();
struct ScriptStep {
  enum class When { Frame, Ms } when = When::Frame;
  Uint32 at = 0;
  enum class Kind { Button, Key, Quit } kind = Kind::Button;
  int code = 0;       // button number or SDLKey
  bool down = true;
};
void AddScript(const std::vector<ScriptStep>& steps);
// Forgets a quit request, so that a test can play on in the same run (as after the handheld's
// way back to a game's title menu).
void CancelQuitRequest();
// Parses script text; on an error returns false and sets *error to "line N: reason".
bool ParseScript(const std::string& text, std::vector<ScriptStep>* steps, std::string* error);

// Virtual external pads: count, stick axes and buttons.
void SetVirtualPads(int externalCount);
void SetVirtualAxis(int pad, int axis, int value);
void SetVirtualButton(int pad, int button, bool held);

// ---- start-up and display -------------------------------------------------------------------
// SetUp as if the program's file were `executable` (installed or build-tree layouts in scratch dirs).
struct Program;
std::optional<int> SetUpAs(const std::string& executable, int argc, char** argv, const Program& program);
// The screen size full screen uses (0 x 0: ask SDL, as a real run does).
void SetDesktopSize(int width, int height);
// Switches between window and full screen, as Alt+Enter does.
void ToggleFullScreen();
// The window icon the display shows, read from a 24-bit BMP whose magenta (255, 0, 255) pixels are
// transparent (its colour key); null when the file cannot be read.
SDL_Surface* LoadWindowIcon(const std::string& path);

// ---- the console's menu program -------------------------------------------------------------
// The handheld leaves by changing into the menu's directory and replacing itself with the menu
// program. Tests point both at places of their own and put a recorder in place of the exec, so
// that nothing is ever started on the build machine (the test main does so for every test
// program). Configure leaves these as they are.
struct ConsoleMenu {
  std::string directory = "/usr/gp2x";
  std::string program = "/usr/gp2x/gp2xmenu";
};
// Replaces the process with `program`, given its argument list; returns only on failure.
using ExecFunction = std::function<int(const std::string& program, const std::vector<std::string>& arguments)>;
void SetConsoleMenu(const ConsoleMenu& menu);
const ConsoleMenu& CurrentConsoleMenu();
void SetExec(ExecFunction exec);  // null: the real execv
// The handheld's way of leaving, in any build (StartConsoleMenu calls it on the handheld only).
bool LaunchConsoleMenu();

// ---- the handheld's registers ------------------------------------------------------------------
// What MapRegisters hands out on the handheld in place of /dev/mem: tests give a window of their
// own, and the test main gives none, so that no test ever opens /dev/mem. Null: /dev/mem.
using RegisterMapper = std::function<volatile uint16_t*(uint32_t address, size_t bytes)>;
void SetRegisterMapper(RegisterMapper mapper);

// ---- file replacement faults -----------------------------------------------------------------
// The step at which ReplaceFile fails from now on (None: no fault). Write stops half-way through.
enum class ReplaceStep { None, Write, Sync, Close, Rename };
void SetReplaceFault(ReplaceStep step);

}  // namespace platform
