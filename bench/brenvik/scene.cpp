// The scene the brenvik benchmarks draw.
#include "bench/brenvik/scene.h"

#include <unistd.h>

#include <cstdlib>

#include "brenvik/kit/drawing.h"
#include "platform/platform.h"

using namespace brenvik;  // the game under test

namespace brenvik_bench {

// Starts the game without a real window or sound device, then draws duel frames from its deck. The
// deck is built last because it takes the screen, pictures and random source of the started game.
// A failed step returns early with ok false and deck null, so callers check ok before they draw.
Scene::Scene() {
  // SDL reads these variables when it initialises, so they must be set before Init; the 1 replaces
  // values already in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (chdir(BRENVIK_DATA_DIR) != 0) return;
  platform::Options o;
  o.virtualClock = true;
  o.scale = 1;
  o.keys = platform::KeyMode::ArrowsOnly;
  platform::Configure(o);
  if (game.Init() != InitResult::Ok) return;
  game.World().NewGame();
  deck = new Deck(game.Display().Screen(), game.Display().Pictures(), game.Random());
  ok = true;
}

Scene::~Scene() { delete deck; }

// Needs a scene whose ok is true, as deck is null until start-up succeeds.
void DrawDuelFrame(Scene& scene) {
  Deck& deck = *scene.deck;
  BlitAt(deck.tableBackground, scene.game.Display().Screen(), 0, 0);
  BlitPart(deck.stackStrip, 0, 0, 44, 30, scene.game.Display().Screen(), 28, 12);
  BlitPart(deck.stackStrip, 0, 0, 44, 30, scene.game.Display().Screen(), 270, 12);
  DrawFontText(scene.game.Display().Screen(), deck.font, 60, 14, "16");
  DrawFontText(scene.game.Display().Screen(), deck.font, 242, 14, "16");
  DrawFontText(scene.game.Display().Screen(), deck.font, 125, 14, "Your turn");
  deck.DrawCard(6, 16, 9, 3);
  deck.DrawCard(158, 16, 0, 0);
  deck.DrawHighlight(6, 16, 3);
  deck.DrawHighlight(158, 16, 3);
}

}  // namespace brenvik_bench
