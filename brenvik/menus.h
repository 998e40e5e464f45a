// The menus of the shell: the splash, the title menu with the free game and the credits, and the
// in-game menu with the rules pages and the option menu.
#pragma once

namespace brenvik {

class Display;
class Duels;
class SaveFile;
class World;

class Menus {
 public:
  // Draw on the display; start, load, save and leave the walk in the world through the save
  // file; lend the deck to the duels.
  Menus(Display& display, World& world, SaveFile& saveFile, Duels& duels)
      : display_(display), world_(world), saveFile_(saveFile), duels_(duels) {}

  // The title screen (menus.cpp).
  void ShowSplash();
  // The title menu: true when a game was started or loaded, false on Quit, the handheld's close
  // button or the end of the program.
  bool TitleMenu();
  void FreeGameMenu();
  void Credits();

  // In the world (game_menu.cpp).
  void GameMenu();
  void RulesScreen();
  void OptionMenu();

 private:
  Display& display_;
  World& world_;
  SaveFile& saveFile_;
  Duels& duels_;
};

}  // namespace brenvik
