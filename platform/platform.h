// The handheld's services as the three games see them: pad, clock, video and leaving.
//
// On the GP2X (built with PLATFORM_GP2X) these are thin calls into SDL. On a PC the keyboard
// plays the console's pad, the window may be scaled, and a headless run can follow an input
// script on a virtual clock and capture frames as PNG files. The games never call SDL for
// time, waits, the pad, the video mode or the flip themselves; everything else (surfaces,
// blits, SDL_mixer, SDL_ttf) they use directly; pictures are decoded by picture_decode.h.
#pragma once

#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Whether this is the handheld's own build (the one compile-time switch, PLATFORM_GP2X).
constexpr bool IsHandheld() {
#if defined(PLATFORM_GP2X) && PLATFORM_GP2X
  return true;
#else
  return false;
#endif
}

// Whether this is the browser's build, WebAssembly in a web page (the switch PLATFORM_BROWSER).
constexpr bool IsBrowser() {
#if defined(PLATFORM_BROWSER) && PLATFORM_BROWSER
  return true;
#else
  return false;
#endif
}

// GP2X joystick button numbers: the stick's eight directions, then the buttons.
enum Button : int {
  kUp = 0, kUpLeft = 1, kLeft = 2, kDownLeft = 3, kDown = 4, kDownRight = 5, kRight = 6, kUpRight = 7,
  kStart = 8, kSelect = 9, kL = 10, kR = 11, kA = 12, kB = 13, kX = 14, kY = 15,
  kVolUp = 16, kVolDown = 17, kClick = 18,
};
constexpr int kButtonCount = 19;

// One line of a player's key table: `key` plays `button` (kNoButton: the key stays a key).
constexpr int kNoButton = -1;
struct KeyBinding {
  SDLKey key;
  int button;
};

// How a program's keyboard plays the pad on a PC.
enum class KeyMode {
  FullPad,     // every key of the pad table is a button; Escape and the close button ask to quit
  ArrowsOnly,  // only the arrows are stick buttons; every other key stays a key; SDL_QUIT is an event,
               // and on a PC Escape is one too (the window's close button)
};

constexpr int kMaxScale = 8;  // the largest "-scale"

struct Options {
  KeyMode keys = KeyMode::FullPad;
  int scale = IsHandheld() ? 1 : 2;  // whole-number window scale on a PC
  bool fullscreen = false;        // "-fullscreen": the display starts in full screen on a PC
  std::string dataDir;            // "-data DIR": where the game's data is (see paths.h)
  std::vector<KeyBinding> keyBindings;  // the player's keys.cfg, over the built-in key table
  bool virtualClock = false;      // Ticks() and Delay() use the virtual clock
  Uint32 frameStepMs = 0;         // virtual clock: milliseconds added by every Flip()
  std::string scriptPath;         // input script to follow (its lines: script.cpp)
  std::string captureDir;         // where captured frames go ("." when empty)
  std::vector<int> captureFrames; // flip numbers (1 = first shown frame) to write as PNG
  int captureEvery = 0;           // also capture every Nth flip when > 0
  int stopAfterFrame = 0;         // end the run after this flip (0: never)
  std::string title;              // window title on a PC (the program's name; a game may set its own)
  std::string statsPath;          // Quit() writes "frames N" and "virtual_ms M" here (soak runs)
  std::string recordPath;         // "-record FILE": the run is recorded there (recording.h)
  std::string replayPath;         // "-replay FILE": the run replays that recording
  bool replayContinue = false;    // "-continue": after the recording's end the run goes on live
};

// Reads the desktop options from the command line, leaving argv untouched so that the game can
// read its own words: "-scale N", "-fullscreen", "-data DIR", "-headless" (virtual clock, scale 1), "-script FILE",
// "-capture 1,5,30", "-capture-every N", "-capture-dir DIR", "-framestep MS", "-frames N",
// "-stats FILE", "-record FILE", "-replay FILE", "-continue".
// Words it does not know are ignored. `defaults` carries the program's key mode.
Options ParseOptions(int argc, char** argv, Options defaults);

// Installs the options for this run; resets pad, clock, script and capture state. Call before
// opening the video mode. Tests call it again between cases.
void Configure(const Options& options);
const Options& CurrentOptions();

// ---- starting and stopping SDL ------------------------------------------------------------------
enum class Sound {
  Required,  // no audio device: the start fails
  Optional,  // no audio device: SDL starts without sound
};
// Starts SDL's video, audio and joystick parts; false (SDL_GetError() says why) when it cannot.
bool Start(Sound sound);
// Frees the display and the pads, then stops SDL. Games call this instead of SDL_Quit().
void Quit();

// ---- clock -----------------------------------------------------------------------------------
Uint32 Ticks();           // milliseconds since start (SDL_GetTicks or the virtual clock)
void Delay(Uint32 ms);    // waits (SDL_Delay), or moves the virtual clock on at once
// The seed of the run's random source: the recorded one when replaying a run (recording.h), else
// one from the time of day, which a recording keeps. Games seed their own sources with it.
unsigned RunSeed();

// ---- video -----------------------------------------------------------------------------------
// Opens the display and returns the surface the game draws into: width x height at bpp bits
// (8 bits gets a palette). On a PC the window is scaled; the returned surface stays the
// game's own size. Null on failure.
SDL_Surface* SetVideoMode(int width, int height, int bpp, Uint32 flags);
// Sets colours of an 8-bit game surface (and of the hardware palette on the handheld).
void SetColors(SDL_Surface* surface, const SDL_Color* colors, int first, int count);
// Shows the surface: scales it into the window, captures it if asked, advances the virtual
// clock by the frame step and runs the frame hook. Returns 0 like SDL_Flip.
int Flip(SDL_Surface* surface);
// Writes a surface as a 24-bit PNG; false on failure.
bool WritePng(SDL_Surface* surface, const std::string& path);

// ---- pads ------------------------------------------------------------------------------------
// Pad 0 is the console's own controls, always present: SDL joystick 0 when there is one (on the
// handheld there always is), together with the input script and, on a PC, the keyboard. Pads
// 1..4 are external pads (SDL joysticks 1..4, or virtual pads set by tests).
struct Pad;
int PadCount();                    // pads present, at least 1 (pad 0)
Pad* OpenPad(int index);           // null when the pad is absent; pad 0 never fails
void ClosePad(Pad* pad);
bool PadOpened(int index);
const char* PadName(int index);
void UpdatePads();                 // refreshes held states from SDL (programs that never poll)
bool PadButton(Pad* pad, int button);   // held state; false for a null pad
int PadAxis(Pad* pad, int axis);        // -32768..32767; 0 for a null pad or missing axis

// Events as the games see them. Keys of the pad table arrive as SDL_JOYBUTTONDOWN/UP of
// joystick 0 with the GP2X number, never also as keys. Under KeyMode::FullPad, Escape and the
// window's close button set QuitRequested() (SDL_QUIT is still delivered).
int PollEvent(SDL_Event* event);
bool QuitRequested();
// Throws away every pending event (a screen that starts afresh).
void DrainEvents();
void RequestQuit();
// Keyboard held state, like SDL_GetKeyState (keys mapped to buttons included). A key pressed and
// released before the game read the table reads as held until the input pumped after that read,
// or until the frame is shown, as the pad's buttons do.
Uint8* GetKeyState(int* numkeys);
// One key going down, with the modifiers held at that moment.
struct KeyPress {
  SDLKey key;
  SDLMod mod;
};
// The keys that went down since the last call, oldest first (keys mapped to buttons included):
// text typed faster than the frames are drawn keeps every character and its order. Programs that
// never ask keep only the latest kKeptKeyPresses.
constexpr size_t kKeptKeyPresses = 64;
std::vector<KeyPress> TakeKeyPresses();

// ---- the handheld's registers ------------------------------------------------------------------
// Maps `bytes` of the handheld's physical memory at `address` (through /dev/mem) and keeps them
// mapped for the run. Null on a PC, and when the device cannot be opened or mapped.
volatile uint16_t* MapRegisters(uint32_t address, size_t bytes);

// ---- the player's files in a browser ------------------------------------------------------------
// Makes the files written so far last in the browser's storage; true at once elsewhere. False
// when the storage cannot be written (the write then fails like any failed save).
bool SyncStorage();
// Offers the bytes to the player as a file to download named `name` in a browser; elsewhere
// nothing (the file the game wrote is the player's).
void OfferDownload(const std::string& name, const void* data, size_t size);

// ---- the player's files in a browser ------------------------------------------------------------
// Makes the files written so far last in the browser's storage; true at once elsewhere. False
// when the storage cannot be written (the write then fails like any failed save).
bool SyncStorage();
// Offers the bytes to the player as a file to download named `name` in a browser; elsewhere
// nothing (the file the game wrote is the player's).
void OfferDownload(const std::string& name, const void* data, size_t size);

// ---- leaving ---------------------------------------------------------------------------------
// On the handheld: chdir("/usr/gp2x") and execl the console's menu program; returns only when
// that fails (true: the caller reports the failure). On a PC the menu program does not exist:
// nothing is started and false is returned (the caller ends normally with status 0).
bool StartConsoleMenu();

}  // namespace platform
