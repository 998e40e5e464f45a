// The card game's application object: display, pictures, world grid, player record and the
// screens, which nest by plain calls so that the call stack is the screen state machine.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>

#include "brenvik/duel_entry.h"
#include "brenvik/map_data.h"
#include "brenvik/save_record.h"
#include "brenvik/kit/picture_store.h"
#include "platform/random_source.h"

namespace brenvik {

class Deck;

// The most tiles a cell stacks (the tile rules use up to three).
constexpr int kMostLayers = 10;

struct Cell {
  int32_t layerCount;
  int32_t layers[kMostLayers];
  int32_t playerLayer;
  int32_t blocked;
  int32_t portalMap;
  int32_t portalX;
  int32_t portalY;
  char portalFacing;
};


// A step of the player: one cell, or None for the portal check alone.
enum class Direction { None, Left, Right, Up, Down };

// How start-up went; the entry function turns it into the exit status.
enum class InitResult { Ok, NoDisplay, BadPicture };

class Game {
 public:
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  InitResult Init();
  bool OpenDisplay();
  bool LoadImages();
  void ShowSplash();
  void RunWorld();
  // The close button in the world: the quit question; Yes leaves the world (and on a PC the program).
  bool AskToLeaveWorld();
  // A world key or button that opens a screen or acts; true when the held directions are to be
  // forgotten.
  bool WorldCommand(const SDL_Event& e);
  bool TitleMenu();

  // World (maps, movement, drawing).
  void ClearPortals();
  // The built-in map of that number (any other number: the portals cleared, nothing else).
  void LoadMap(int32_t mapNumber);
  // Installs the built-in map of that number: ClearPortals, LoadMap and BuildCells, as every map
  // change does.
  void InstallMap(int32_t mapNumber);
  void BuildCells();
  void DrawWorld();
  void MovePlayer(Direction direction);
  // Whether the player may stand on that cell of the built-in map (a map that does not exist:
  // nowhere).
  static bool CanStand(int32_t mapNumber, int32_t x, int32_t y);
  void WorldMap();
  void PrintPosition();
  void NewGame();

  // Places and people.
  void Interact();
  void NoticeBoard();
  void CardShop();
  void ShopTalk();
  // The talk box over the world, three lines at the bottom, until B or Space.
  void TalkBox(const char* line1, const char* line2, const char* line3);
  // A person's duel offer: a message without the deck, else the question and on Yes the duel.
  void OfferDuel(const char* noDeck, const char* question, int kind);

  // Save game and option menu.
  bool SaveGame();
  // Fails, leaving the game as it was, when save.dat is missing, shorter than the record or
  // holds values the game cannot produce; bytes after the record are not read.
  bool LoadGame();
  // Asks "Do you really want to save?"; on Yes saves and sets *saved. False when answered No.
  bool AskAndSave(bool* saved);
  void OptionMenu();

  // Menus and information screens.
  void FreeGameMenu();
  void Credits();
  void GameMenu();
  void RulesScreen();

  void MapEditor();

  // The one rally deck of the launcher and the deck viewer, built on first use and kept.
  Deck& TheDeck();
  // What the duels and the viewer know of the game.
  DuelShell Shell();
  // The game's one random source: the duels' deals and draws (seeded from the clock at start).
  platform::RandomSource& Random() { return random_; }

  // Screen kit.
  void DrawText(int x, int y, const char* text);
  void DrawMenuCursor(int x, int y);
  bool AskYesNo(const char* question);
  // The quit question of the close button (and, on a PC, of Escape): there a second close
  // answers Yes, as a desktop program's close does; on the handheld it answers No.
  bool AskToClose();
  void ShowMessage(const char* text);
  void PresentFrame(Uint32 frameStart, Uint32 frameMs);
  void SaveScreenshot();
  void DrawMoneyLine();

  PictureStore pictures;  // owns every picture
  SDL_Surface* screen = nullptr;
  SDL_Surface* tileSet = nullptr;  // the current map's tile sheet
  int16_t originX = 0, originY = 0, rows = 0, cols = 0;
  Cell cells[kMapSide][kMapSide] = {};
  SaveState save = {};
  int32_t editorX = 0, editorY = 0;
  int32_t tileTypes[kMapSide][kMapSide] = {};
  // The objects of the map with a border of one empty cell on every side: facing off the map
  // finds nothing there. [row + 1][column + 1]
  int32_t objects[kMapSide + 2][kMapSide + 2] = {};
  int32_t groundTile = 0;
  char placeName[256] = {0};
  int32_t currentMap = 0;
  uint8_t editorMode = 0;
  uint8_t quitRequested = 0;
  // On a PC, Yes to the close button's question ends the program instead of going to the title.
  bool endRequested = false;
  uint8_t inputReset = 0;
  // False after a portal moved the player until the held direction is let go: a held direction
  // (even a refused step on the portal cell) never fires a portal again.
  bool portalsArmed = true;

  // Kept from screen to screen for the whole run.
  int32_t screenshotCounter = 0;  // the last screenN.bmp written
  int32_t worldMapChoice = 1;     // 1 Home, 2 Card Shop, 3 Park
  int32_t editorBrush = 0;        // the tile-type code the map editor draws
  DuelEntry duelEntry;            // the way into the duels and the viewer (tests record it)

 private:
  platform::RandomSource random_;
  std::unique_ptr<Deck> deck_;
};

}  // namespace brenvik
