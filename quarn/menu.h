// The main menu with the records panel, and the credits page.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "quarn/draw_kit.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/level_setup.h"
#include "quarn/pictures.h"
#include "quarn/score_record.h"
#include "quarn/screens.h"

namespace quarn {

constexpr Uint32 kMenuIdleMs = 19999;  // longer than this without a press: back to the intro
constexpr int kMenuItems = 4;

// The menu's variables.
struct MenuState {
  int32_t cursor = 0;
  Uint32 idleStamp = 0;  // the last press, or when the menu was entered
};

// What the menu uses: its state, the language packs it switches, the records its panel shows, its
// background and where it draws, the level setup its start item begins a new game with, and the
// flag its exit item sets.
struct MenuParts {
  MenuState& menu;
  LanguageCatalog& catalog;
  const Records& records;
  const Pictures& pictures;
  Canvas canvas;
  const LevelSetup& levels;
  bool& exitRequested;
};

// One frame of the menu: the frame's presses in order, then the picture. The screen that follows
// (play after a new game was begun, the credits, the intro after a long idle time).
ScreenState MenuFrame(const MenuParts& parts, const FrameInput& input);

// One frame of the credits page, whose line blinks with `blink`; the menu once a confirming
// button is pressed.
ScreenState CreditsFrame(int32_t& blink, const LanguageCatalog& catalog, const Pictures& pictures, const Canvas& canvas,
                         const FrameInput& input);

}  // namespace quarn
