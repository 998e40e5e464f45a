// The attract screen: the block logo grows like a maze, the walkers cross, the texts and the
// language packs' credits take turns.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/random_source.h"
#include "quarn/draw_kit.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/particles.h"
#include "quarn/pictures.h"
#include "quarn/screens.h"
#include "quarn/walker.h"

namespace quarn {

constexpr int kLogoRows = 7;
constexpr int kLogoColumns = 9;

// The intro's variables.
struct IntroState {
  int32_t phase = 0;  // 0 fade-in, 1 growth, 2 show
  int32_t fadeAlpha = 0;
  int32_t nameAlpha = 255;
  Uint32 growthStamp = 0;
  Uint32 textStamp = 0;
  int32_t blink = 0;
  int32_t growth[kLogoRows][kLogoColumns] = {};  // the logo's shape with its seed (StartIntro)
};

// What the intro uses: its state, the two walkers that cross the stage (the level's, which the
// intro moves freely), the pictures (the logo's fade changes their alpha), the step and gong
// sounds, the texts, where it draws, the falling particles and the random source.
struct IntroParts {
  IntroState& intro;
  Walker& player;
  Walker& minotaur;
  const Pictures& pictures;
  const Sounds& sounds;
  const LanguageCatalog& catalog;
  Canvas canvas;
  std::vector<Particle>& particles;
  platform::RandomSource& random;
};

// The intro as at start-up: the logo's growth copy set from its shape, phase 0.
void StartIntro(IntroState& intro);
// Back to phase 0 with the grown blocks undone and the logo's pictures opaque again; restores
// every channel's volume to `volume`.
void ResetIntro(IntroState& intro, const Pictures& pictures, int volume);
// One frame of the intro; the screen that follows it (the menu once a confirming button is
// pressed).
ScreenState IntroFrame(const IntroParts& parts, const FrameInput& input);

}  // namespace quarn
