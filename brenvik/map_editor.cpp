// The keyboard map editor: a cursor over the current map that overwrites tile-type codes.
#include "brenvik/map_editor.h"

#include <cstdio>

#include "brenvik/display.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/input_events.h"
#include "brenvik/kit/screen_runner.h"
#include "brenvik/world.h"
#include "platform/platform.h"

namespace brenvik {

namespace {
constexpr int32_t kPlainGround = 9;
constexpr int32_t kNoMap = 0;
constexpr int kTitleX = 5, kTitleY = 20;
constexpr int kBrushX = 5, kBrushY = 30;
constexpr Uint32 kEditorFrameMs = kTalkFrameMs;
}  // namespace

void MapEditor::Run() {
  std::printf("e     = Exit Editor\n");
  std::printf("space = draw tile\n");
  std::fflush(stdout);
  row_ = 0;
  col_ = 0;
  world_.ShowEditorCursor(row_, col_);
  ModalScreen editor;  // no screenshot key: 's' picks up the brush here
  editor.close = display_.CloseQuestion();
  editor.input = [this](const SDL_Event& e) { return Input(e); };
  editor.frame = [this] { return Frame(); };
  RunScreen(display_.Screen(), Pace::FromStart(kEditorFrameMs), editor);
  world_.HideEditorCursor();
}

Go MapEditor::Input(const SDL_Event& e) {
  if (e.type == SDL_QUIT) return Go::Leave;
  if (e.type != SDL_KEYDOWN) return Go::On;
  switch (e.key.keysym.sym) {
    case SDLK_q: brush_ = brush_ > 0 ? brush_ - 1 : 0; break;
    case SDLK_w: ++brush_; break;
    case SDLK_a: brush_ = kPlainGround; break;
    case SDLK_s: brush_ = world_.TileType(row_, col_); break;
    case SDLK_SPACE:
      world_.SetTileType(row_, col_, brush_);
      world_.BuildCells();
      break;
    case SDLK_t:
      // No built-in map has this number: the map only loses its portals.
      world_.ClearPortals();
      world_.LoadMap(kNoMap);
      world_.BuildCells();
      break;
    case SDLK_e: return Go::Leave;
    default: break;
  }
  return Go::On;
}

Go MapEditor::Frame() {
  // The arrows move the cursor one cell per frame while held, the first in this order.
  const Uint8* keys = platform::GetKeyState(nullptr);
  if (keys[SDLK_UP]) {
    if (row_ > 0) --row_;
  } else if (keys[SDLK_DOWN]) {
    if (row_ < kMapSide - 1) ++row_;
  } else if (keys[SDLK_LEFT]) {
    if (col_ > 0) --col_;
  } else if (keys[SDLK_RIGHT]) {
    if (col_ < kMapSide - 1) ++col_;
  }
  world_.ShowEditorCursor(row_, col_);
  world_.Draw();
  display_.DrawText(kTitleX, kTitleY, "Editor");
  char brush[32];
  std::snprintf(brush, sizeof brush, "Brush: %d", brush_);
  display_.DrawText(kBrushX, kBrushY, brush);
  return Go::On;
}

}  // namespace brenvik
