// The keyboard map editor: a cursor over the current map that overwrites tile-type codes.
#include <cstdio>

#include "brenvik/game.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "brenvik/kit/screen_runner.h"
#include "platform/platform.h"

namespace brenvik {

namespace {
constexpr int32_t kPlainGround = 9;
constexpr int32_t kNoMap = 0;
constexpr int kTitleX = 5, kTitleY = 20;
constexpr int kBrushX = 5, kBrushY = 30;
constexpr Uint32 kEditorFrameMs = kTalkFrameMs;
}  // namespace

void Game::MapEditor() {
  std::printf("e     = Exit Editor\n");
  std::printf("space = draw tile\n");
  std::fflush(stdout);
  editorY = 0;
  editorX = 0;
  editorMode = 1;
  ModalScreen editor;  // no screenshot key: 's' picks up the brush here
  editor.input = [this](const SDL_Event& e) {
    if (e.type == SDL_QUIT) return Go::Leave;
    if (e.type != SDL_KEYDOWN) return Go::On;
    switch (e.key.keysym.sym) {
      case SDLK_q: editorBrush = editorBrush > 0 ? editorBrush - 1 : 0; break;
      case SDLK_w: ++editorBrush; break;
      case SDLK_a: editorBrush = kPlainGround; break;
      case SDLK_s: editorBrush = tileTypes[editorY][editorX]; break;
      case SDLK_SPACE:
        tileTypes[editorY][editorX] = editorBrush;
        BuildCells();
        break;
      case SDLK_t:
        // No built-in map has this number: the map only loses its portals.
        ClearPortals();
        LoadMap(kNoMap);
        BuildCells();
        break;
      case SDLK_e: return Go::Leave;
      default: break;
    }
    return Go::On;
  };
  editor.frame = [this] {
    // The arrows move the cursor one cell per frame while held, the first in this order.
    const Uint8* keys = platform::GetKeyState(nullptr);
    if (keys[SDLK_UP]) {
      if (editorY > 0) --editorY;
    } else if (keys[SDLK_DOWN]) {
      if (editorY < rows - 1) ++editorY;
    } else if (keys[SDLK_LEFT]) {
      if (editorX > 0) --editorX;
    } else if (keys[SDLK_RIGHT]) {
      if (editorX < cols - 1) ++editorX;
    }
    DrawWorld();
    DrawText(kTitleX, kTitleY, "Editor");
    char brush[32];
    std::snprintf(brush, sizeof brush, "Brush: %d", editorBrush);
    DrawText(kBrushX, kBrushY, brush);
    return Go::On;
  };
  RunScreen(screen, Pace::FromStart(kEditorFrameMs), editor);
  editorMode = 0;
}

}  // namespace brenvik
