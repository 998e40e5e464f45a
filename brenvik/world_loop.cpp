// The splash screen, a new game and the world loop.
#include "brenvik/game.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "platform/platform.h"

namespace {
constexpr int kNewGameMap = 104;
constexpr int kNewGameX = 5, kNewGameY = 5;
constexpr double kNewGameMoney = 10.0;
}  // namespace

void BrenvikGame::ShowSplash() {
  int count = 1;
  bool leave = false;
  Uint32 last = platform::Ticks();
  for (;;) {
    SDL_Event e;
    while (platform::PollEvent(&e)) {
      const bool confirm = IsButtonDown(e, platform::kStart) || IsButtonDown(e, platform::kB) ||
                           IsButtonDown(e, platform::kY) || IsKeyDown(e, SDLK_RETURN) || IsKeyDown(e, SDLK_SPACE);
      if (confirm && ++count >= 2) leave = true;
      if (e.type == SDL_QUIT) leave = true;
      if (IsKeyDown(e, SDLK_s)) SaveScreenshot();
    }
    // kept on purpose: the frame after the confirming press is flipped without a redraw.
    if (count == 1) BlitAt(splashImage, screen, 0, 0);
    FlipAndPace(screen, &last, kMenuFrameMs);
    if (leave) return;
  }
}

void BrenvikGame::NewGame() {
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

void BrenvikGame::RunWorld() {
  bool left = false, right = false, up = false, down = false;
  bool leave = false;
  Uint32 last = platform::Ticks();
  auto stopWalking = [&] { left = right = up = down = false; };
  for (;;) {
    SDL_Event e;
    while (platform::PollEvent(&e)) {
      if (e.type == SDL_KEYDOWN) {
        switch (e.key.keysym.sym) {
          case SDLK_d: PrintPosition(); break;
          // Desktop: the arrows play the stick, and a screen opened by a key takes their releases;
          // forget the held directions as the pad's B and X do, or the player would walk on.
          case SDLK_RETURN:
            GameMenu();
            stopWalking();
            break;
          case SDLK_SPACE:
            Interact();
            stopWalking();
            break;
          case SDLK_r: InstallMap(currentMap); break;  // undoes the map editor's changes
          case SDLK_s: SaveScreenshot(); break;
          case SDLK_e:
            MapEditor();
            stopWalking();
            break;
          default: break;
        }
      } else if (e.type == SDL_JOYBUTTONDOWN) {
        switch (e.jbutton.button) {
          case platform::kUp: up = true; break;
          case platform::kLeft: left = true; break;
          case platform::kDown: down = true; break;
          case platform::kRight: right = true; break;
          case platform::kB:
            Interact();
            stopWalking();
            break;
          case platform::kX:
            GameMenu();
            stopWalking();
            break;
          case platform::kA:
          case platform::kY: stopWalking(); break;
          default: break;
        }
      } else if (e.type == SDL_JOYBUTTONUP) {
        switch (e.jbutton.button) {
          case platform::kUp: up = false; break;
          case platform::kLeft: left = false; break;
          case platform::kDown: down = false; break;
          case platform::kRight: right = false; break;
          default: break;
        }
      } else if (e.type == SDL_QUIT) {
        if (AskToClose()) {
          quitRequested = 1;
          endRequested = !platform::IsHandheld();
          leave = true;
        }
      }
    }
    if (!left && !right && !up && !down) portalsArmed = true;
    if (inputReset) {
      inputReset = 0;
      stopWalking();
    } else if (left) {
      MovePlayer(Direction::Left);
    } else if (right) {
      MovePlayer(Direction::Right);
    } else if (up) {
      MovePlayer(Direction::Up);
    } else if (down) {
      MovePlayer(Direction::Down);
    }
    if (quitRequested) return;
    DrawWorld();
    FlipAndPace(screen, &last, kWorldFrameMs);
    if (leave) return;
  }
}
