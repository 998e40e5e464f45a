// Test fixtures for brenvik: the game started headless on the virtual clock, scripted input
// helpers and pixel readers.
#pragma once

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brenvik/game.h"
#include "brenvik/duels.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/common/scratch_dir.h"

namespace brenvik_test {

// An input script: from home out to the world map's card shop, into the shop and up its stairs.
constexpr const char* kHomeToTheShopStairs = R"(
1f button RIGHT down
8f button RIGHT up
12f tap RIGHT
15f tap B
20f button LEFT down
25f button LEFT up
28f button UP down
32f button UP up
35f button LEFT down
36f button LEFT up
40f button RIGHT down
42f button RIGHT up
44f button DOWN down
47f button DOWN up
)";

// What the shell asked of the duels: the kind and the deck flag at the call.
struct DuelCall {
  int kind;
  int ownsDeck;
};

// Starts the game as the entry function does (display, pictures), on the virtual clock. The
// shell's duels and deck viewer are recorded instead of played.
class BrenvikGameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The game's screen and pictures.
  SDL_Surface* Screen() { return game.Display().Screen(); }
  // Whether the quit question's Yes was taken: on a PC it ends the program, on the handheld the walk.
  bool LeftThroughTheQuestion() { return platform::IsHandheld() ? game.World().QuitRequested() : game.EndRequested(); }
  const brenvik::PictureStore& Pictures() { return game.Display().Pictures(); }
  brenvik::Game game;
  static std::vector<DuelCall> duels;
  static int viewerVisits;

 private:
  std::string previousDir_;
};

// A press and release of a pad button, delivered after the given flip.
std::vector<platform::ScriptStep> Tap(Uint32 frame, int button);
std::vector<platform::ScriptStep> TapKey(Uint32 frame, SDLKey key);
platform::ScriptStep QuitAt(Uint32 frame);
platform::ScriptStep ButtonAt(Uint32 frame, int button, bool down);
void Script(std::initializer_list<std::vector<platform::ScriptStep>> parts);

// The pixel at (x, y) as RGB.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y);
bool SameColour(SDL_Color a, SDL_Color b);
// Whether the 8x8 glyph of c from the font strip appears on screen at (x, y): every opaque font
// pixel shows on the screen in the font's colour.
bool GlyphShown(SDL_Surface* screen, SDL_Surface* font, unsigned char c, int x, int y);
bool TextShown(SDL_Surface* screen, SDL_Surface* font, const std::string& text, int x, int y);
// Fills the whole screen with one colour (to see what a drawing call touched).
void ClearScreen(SDL_Surface* screen, Uint8 r, Uint8 g, Uint8 b);

// Watches the shown frames for texts at fixed places: how many flips showed each of them.
// Installs the frame hook while it lives.
struct WatchedText {
  std::string text;
  int x, y;
};
class TextWatch {
 public:
  TextWatch(SDL_Surface* font, std::vector<WatchedText> texts);
  ~TextWatch();
  TextWatch(const TextWatch&) = delete;
  TextWatch& operator=(const TextWatch&) = delete;
  int Frames(const std::string& text) const;
  // Whether the text was on the last frame shown.
  bool OnLastFrame(const std::string& text) const;

 private:
  SDL_Surface* font_;
  std::vector<WatchedText> texts_;
  std::vector<int> counts_;
  std::vector<bool> last_;
};

// The kit's scratch directory, the working directory for the test while it lives.
class ScratchDir : public test_kit::ScratchDir {
 public:
  ScratchDir() : test_kit::ScratchDir(Enter::Yes) {}
};

// A press and release queued for the next poll.
inline void Press(int button) {
  platform::PushButton(button, true);
  platform::PushButton(button, false);
}
inline void PressKey(SDLKey key) {
  platform::PushKey(key, true);
  platform::PushKey(key, false);
}

}  // namespace brenvik_test
