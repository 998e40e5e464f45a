// The card game as main owns it: the display, the save file with the player record, the world,
// the duels, the places, the menus and the map editor, each made with the parts it needs. The
// screens nest by plain calls, so the call stack is the screen stack: the title, then the world,
// from which the places, the menus and the editor open their screens.
#pragma once

#include <SDL/SDL.h>

#include "brenvik/display.h"
#include "brenvik/duels.h"
#include "brenvik/map_editor.h"
#include "brenvik/menus.h"
#include "brenvik/places.h"
#include "brenvik/save_file.h"
#include "brenvik/world.h"
#include "platform/random_source.h"

namespace brenvik {

// How start-up went; the entry function turns it into the exit status.
enum class InitResult { Ok, NoDisplay, BadPicture };

class Game {
 public:
  Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Opens the display, seeds the random source from the clock and decodes the pictures.
  InitResult Init();
  void ShowSplash() { menus_.ShowSplash(); }
  // True when the title menu started or loaded a game, false when the player quits.
  bool TitleMenu() { return menus_.TitleMenu(); }
  // The world screen until the walk is over (Quit in the option menu, or Yes to the close
  // button's question) or the program ends.
  void RunWorld();
  // On a PC, Yes to the quit question of Escape or the close button, on any screen, ends the
  // program (not only the game).
  bool EndRequested() const;

  // The parts, for tests and tools.
  brenvik::Display& Display() { return display_; }
  brenvik::SaveFile& SaveFile() { return saveFile_; }
  SaveState& Player() { return saveFile_.Player(); }
  const SaveState& Player() const { return saveFile_.Player(); }
  brenvik::World& World() { return world_; }
  const brenvik::World& World() const { return world_; }
  brenvik::Places& Places() { return places_; }
  brenvik::Menus& Menus() { return menus_; }
  brenvik::MapEditor& Editor() { return editor_; }
  brenvik::Duels& Duels() { return duels_; }
  // The game's one random source: the duels' deals and draws (seeded from the clock at start).
  platform::RandomSource& Random() { return duels_.Random(); }

 private:
  // The handheld's close button in the world: the quit question; Yes leaves the world.
  bool AskToLeaveWorld();
  // A world key or button that opens a screen or acts; true when the held directions are to be
  // forgotten.
  bool WorldCommand(const SDL_Event& e);

  // Made in this order, each from the ones before; the display goes last, after the deck.
  brenvik::Display display_;
  brenvik::SaveFile saveFile_;
  brenvik::World world_;
  brenvik::Duels duels_;
  brenvik::Places places_;
  brenvik::Menus menus_;
  brenvik::MapEditor editor_;
};

}  // namespace brenvik
