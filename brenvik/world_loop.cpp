// The splash screen, a new game and the world loop.
#include "brenvik/game.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "brenvik/kit/screen_runner.h"
#include "platform/platform.h"

namespace brenvik {

namespace {
constexpr int kNewGameMap = 104;
constexpr int kNewGameX = 5, kNewGameY = 5;
constexpr double kNewGameMoney = 10.0;
}  // namespace

void Game::ShowSplash() {
  int count = 1;
  ModalScreen splash;
  splash.screenshot = [this] { SaveScreenshot(); };
  splash.input = [&count](const SDL_Event& e) {
    const bool confirm = IsButtonDown(e, platform::kStart) || IsButtonDown(e, platform::kB) ||
                         IsButtonDown(e, platform::kY) || IsKeyDown(e, SDLK_RETURN) || IsKeyDown(e, SDLK_SPACE);
    if (confirm && ++count >= 2) return Go::Leave;
    return e.type == SDL_QUIT ? Go::Leave : Go::On;
  };
  splash.frame = [&] {
    // kept on purpose: the frame after the confirming press is flipped without a redraw.
    if (count == 1) BlitAt(pictures[Picture::Splash], screen, 0, 0);
    return Go::On;
  };
  RunScreen(screen, kMenuFrameMs, splash);
}

void Game::NewGame() {
  save.playerX = kNewGameX;
  save.playerY = kNewGameY;
  save.facing = 'r';
  save.ownsDeck = 0;
  save.money = kNewGameMoney;
  quitRequested = 0;
  endRequested = false;
  currentMap = kNewGameMap;
  InstallMap(currentMap);
  inputReset = 0;
}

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

void Game::RunWorld() {
  HeldStick stick;
  ModalScreen world;
  world.input = [&](const SDL_Event& e) {
    if (stick.Track(e)) return Go::On;
    if (e.type == SDL_QUIT) return AskToLeaveWorld() ? Go::Leave : Go::On;
    // A screen opened from the world takes the releases of the held directions; forget them as
    // the pad's A and Y do, or the player would walk on.
    if (WorldCommand(e)) stick.Release();
    return Go::On;
  };
  world.frame = [&] {
    if (!stick.Any()) portalsArmed = true;
    if (inputReset) {
      inputReset = 0;
      stick.Release();
    } else if (stick.Walk() != Direction::None) {
      MovePlayer(stick.Walk());
    }
    if (quitRequested) return Go::LeaveNow;
    DrawWorld();
    return Go::On;
  };
  RunScreen(screen, kWorldFrameMs, world);
}

bool Game::AskToLeaveWorld() {
  if (!AskToClose()) return false;
  quitRequested = 1;
  endRequested = !platform::IsHandheld();
  return true;
}

bool Game::WorldCommand(const SDL_Event& e) {
  if (e.type == SDL_JOYBUTTONDOWN) {
    switch (e.jbutton.button) {
      case platform::kB: Interact(); return true;
      case platform::kX: GameMenu(); return true;
      case platform::kA:
      case platform::kY: return true;
      default: return false;
    }
  }
  if (e.type != SDL_KEYDOWN) return false;
  switch (e.key.keysym.sym) {
    case SDLK_d: PrintPosition(); return false;
    case SDLK_RETURN: GameMenu(); return true;
    case SDLK_SPACE: Interact(); return true;
    case SDLK_r: InstallMap(currentMap); return false;  // undoes the map editor's changes
    case SDLK_s: SaveScreenshot(); return false;
    case SDLK_e: MapEditor(); return true;
    default: return false;
  }
}

}  // namespace brenvik
