// The game as the program owns it: the display, the texts, the records, the labyrinth, the
// pictures and sounds, the screens' states and the random source, each handed to what needs it
// (the generator the level's parts, the screens their own state and the parts they use), so that
// two games never share state.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/random_source.h"
#include "quarn/display.h"
#include "quarn/intro.h"
#include "quarn/labyrinth.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/level_setup.h"
#include "quarn/maze_generator.h"
#include "quarn/menu.h"
#include "quarn/pictures.h"
#include "quarn/play.h"
#include "quarn/scene.h"
#include "quarn/score_record.h"
#include "quarn/screens.h"

namespace quarn {

constexpr int kStartVolume = 120;

class Game {
 public:
  // Starts everything up to the first frame. False when SDL, the video mode or the pad fail
  // (`problem` left empty), or when a file the game cannot be played without cannot be read: the
  // language packs, the font, a picture or a sound; `problem` then says "<file>: <reason>".
  bool Start(int argc, char** argv, std::string* problem = nullptr);
  // Runs frames until the exit item is chosen or the desktop asks to quit: each one is Frame,
  // the wait to 16 ms, and the frame shown.
  void Run();
  // One frame's work: the display cleared, the events polled, the current screen's step.
  void Frame();
  // Blanks the display, releases everything, writes "quarn.cfg" and hands over to the console's
  // menu program; returns the program's exit status.
  int ShutDown();
  // Prints the first `levels` levels `seed` grows (see RunLevelDump), without a window.
  void DumpLevels(int levels, unsigned seed, std::FILE* out);

  ScreenState Screen() const { return screen_; }
  bool ExitRequested() const { return exitRequested_; }

  // The parts, for tests and benchmarks that arrange a situation and look at its outcome. The
  // game's own code hands them out through the parts structs below, never through these.
  Display& GetDisplay() { return display_; }
  LanguageCatalog& GetCatalog() { return catalog_; }
  Records& GetRecords() { return records_; }
  Labyrinth& GetWorld() { return world_; }
  WallSet& GetWalls() { return walls_; }
  Pictures& GetPictures() { return pictures_; }
  Sounds& GetSounds() { return sounds_; }
  RenderState& GetRender() { return render_; }
  BonusClock& GetBonus() { return bonus_; }
  IntroState& GetIntro() { return intro_; }
  MenuState& GetMenu() { return menu_; }
  PlayState& GetPlay() { return play_; }
  int32_t& GetNameCursor() { return nameCursor_; }
  int& GetVolume() { return volume_; }
  platform::RandomSource& GetRandom() { return random_; }
  // Shows a screen as it stands, without what entering it does (for arranged situations).
  void SetScreen(ScreenState screen) { screen_ = screen; }
  void SetExitRequested(bool exit) { exitRequested_ = exit; }

  // What the screens draw on.
  Canvas Drawing() const { return CanvasOf(display_, pictures_); }
  // What the game view shows.
  SceneView View() const;
  // The game view with what drawing it moves on.
  Scene SceneParts();
  // What starting a level writes and reads.
  LevelSetup Levels();
  // The parts a level is grown into.
  MazeParts LevelParts() { return Levels().Maze(); }

 private:
  // What entering `next` from the current screen does, then `next` shown.
  void ChangeScreen(ScreenState next);
  ScreenState Step();
  void CloseStarted();

  Display display_;
  LanguageCatalog catalog_;
  Records records_;
  Labyrinth world_;
  BonusClock bonus_;
  WallSet walls_;
  Pictures pictures_;
  Sounds sounds_;
  RenderState render_;
  platform::RandomSource random_;  // every draw of the game, in the order the recipes give
  int volume_ = kStartVolume;

  FrameInput input_;
  ScreenState screen_ = Intro;
  bool exitRequested_ = false;
  IntroState intro_;
  MenuState menu_;
  int32_t creditsBlink_ = 0;
  PlayState play_;
  int32_t pauseStartLatch_ = 0;
  int32_t caughtBlink_ = 0;
  int32_t nameCursor_ = 0;
};

}  // namespace quarn
