// The game's frame: the events polled once, the current screen's step given its own state and
// the parts it uses, and what entering the next screen does.
#include "quarn/game.h"

#include "quarn/level_dump.h"
#include "quarn/records_screen.h"

namespace quarn {

SceneView Game::View() const {
  return {world_.level, world_.maze, world_.drawList, world_.player, world_.minotaur,
          pictures_,    walls_,      catalog_,        Drawing()};
}

Scene Game::SceneParts() { return {View(), render_, world_.level, random_}; }

LevelSetup Game::Levels() {
  return {world_, walls_, pictures_, sounds_, display_.screen, records_.current, render_, bonus_, random_};
}

void Game::Frame() {
  SDL_FillRect(display_.screen, nullptr, 0);
  input_.pad = display_.joystick;
  PollFrameInput(input_);
  ChangeScreen(Step());
}

ScreenState Game::Step() {
  switch (screen_) {
    case Intro:
      return IntroFrame(
          {intro_, world_.player, world_.minotaur, pictures_, sounds_, catalog_, Drawing(), render_.particles, random_},
          input_);
    case Menu: {
      const LevelSetup levels = Levels();
      return MenuFrame({menu_, catalog_, records_, pictures_, Drawing(), levels, exitRequested_}, input_);
    }
    case Credits:
      return CreditsFrame(creditsBlink_, catalog_, pictures_, Drawing(), input_);
    case Play: {
      const LevelSetup levels = Levels();
      const Scene scene = SceneParts();
      return PlayFrame({play_, input_.pad, levels, scene, records_.current, bonus_, volume_});
    }
    case Pause:
      return PauseFrame(pauseStartLatch_, input_.pad, bonus_, SceneParts(), records_.current);
    case Caught:
      return CaughtFrame(caughtBlink_, records_, SceneParts(), input_);
    case NameEntry:
      return NameEntryFrame(nameCursor_, records_, SceneParts(), input_);
  }
  return screen_;
}

void Game::ChangeScreen(ScreenState next) {
  if (next == screen_) return;
  switch (next) {
    case Intro:
      ResetIntro(intro_, pictures_, volume_);
      break;
    case Menu:
      menu_.idleStamp = platform::Ticks();
      break;
    case Play:
      // A START that chose the menu's start item pauses the new game only once it has been let go.
      if (screen_ == Menu) play_.startLatch = 0;
      break;
    case NameEntry:
      nameCursor_ = 0;
      break;
    default:
      break;
  }
  screen_ = next;
}

void Game::DumpLevels(int levels, unsigned seed, std::FILE* out) { RunLevelDump(Levels(), levels, seed, out); }

}  // namespace quarn
