// Start-up and the world loop.
#include "brenvik/game.h"

#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "brenvik/kit/screen_runner.h"
#include "platform/platform.h"

namespace brenvik {

namespace {

// The stick's directions held down in the world; the first held one in this order walks.
struct HeldStick {
  bool left = false, right = false, up = false, down = false;
  void Release() { left = right = up = down = false; }
  bool Any() const { return left || right || up || down; }
  Direction Walk() const {
    if (left) return Direction::Left;
    if (right) return Direction::Right;
    if (up) return Direction::Up;
    if (down) return Direction::Down;
    return Direction::None;
  }
  // Presses and releases of the pad's four directions; false for any other event.
  bool Track(const SDL_Event& e) {
    if (e.type != SDL_JOYBUTTONDOWN && e.type != SDL_JOYBUTTONUP) return false;
    const bool held = e.type == SDL_JOYBUTTONDOWN;
    switch (e.jbutton.button) {
      case platform::kUp: up = held; return true;
      case platform::kLeft: left = held; return true;
      case platform::kDown: down = held; return true;
      case platform::kRight: right = held; return true;
      default: return false;
    }
  }
};

}  // namespace

Game::Game()
    : saveFile_(display_),
      world_(display_, saveFile_.Player()),
      duels_(display_),
      places_(display_, world_, saveFile_.Player(), duels_),
      menus_(display_, world_, saveFile_, duels_),
      editor_(display_, world_) {}

InitResult Game::Init() {
  SaveFile::RemoveLeftovers();
  Display::RemoveScreenshotLeftovers();
  if (!display_.Open()) return InitResult::NoDisplay;
  Random().Seed(platform::RunSeed());
  if (!display_.LoadPictures()) return InitResult::BadPicture;
  return InitResult::Ok;
}

bool Game::EndRequested() const { return ProgramEnding(); }

void Game::RunWorld() {
  HeldStick stick;
  ModalScreen world;
  world.close = display_.CloseQuestion();
  world.input = [&](const SDL_Event& e) {
    if (stick.Track(e)) return Go::On;
    if (e.type == SDL_QUIT) return AskToLeaveWorld() ? Go::Leave : Go::On;
    // A screen opened from the world takes the releases of the held directions; forget them as
    // the pad's A and Y do, or the player would walk on.
    if (WorldCommand(e)) stick.Release();
    return Go::On;
  };
  world.frame = [&] {
    if (!stick.Any()) world_.ArmPortals();
    if (world_.TakeInputReset()) {
      stick.Release();
    } else if (stick.Walk() != Direction::None) {
      world_.MovePlayer(stick.Walk());
    }
    if (world_.QuitRequested()) return Go::LeaveNow;
    world_.Draw();
    return Go::On;
  };
  RunScreen(display_.Screen(), kWorldFrameMs, world);
}

bool Game::AskToLeaveWorld() {
  if (!display_.AskToClose()) return false;
  world_.RequestQuit();
  return true;
}

bool Game::WorldCommand(const SDL_Event& e) {
  if (e.type == SDL_JOYBUTTONDOWN) {
    switch (e.jbutton.button) {
      case platform::kB: places_.Interact(); return true;
      case platform::kX: menus_.GameMenu(); return true;
      case platform::kA:
      case platform::kY: return true;
      default: return false;
    }
  }
  if (e.type != SDL_KEYDOWN) return false;
  switch (e.key.keysym.sym) {
    case SDLK_d: world_.PrintPosition(); return false;
    case SDLK_RETURN: menus_.GameMenu(); return true;
    case SDLK_SPACE: places_.Interact(); return true;
    case SDLK_r: world_.InstallMap(world_.CurrentMap()); return false;  // undoes the map editor's changes
    case SDLK_s: display_.SaveScreenshot(); return false;
    case SDLK_e: editor_.Run(); return true;
    default: return false;
  }
}

}  // namespace brenvik
