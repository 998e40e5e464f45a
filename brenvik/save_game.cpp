// Saving and loading save.dat, the save question shared by two menus, and the option menu.
#include <cstdio>

#include "brenvik/game.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/menu_kit.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/paths.h"
#include "brenvik/kit/screen_runner.h"
#include "platform/platform.h"
#include "brenvik/save_record.h"

namespace brenvik {

namespace {

// Counts the non-null entries of kOptionItems, so Back is 4 while its slot index is also 4 only
// because one blank slot comes before it.
enum OptionItem { kOptionLoad = 1, kOptionSave = 2, kOptionQuit = 3, kOptionBack = 4 };
constexpr const char* kOptionItems[kColumnSlots] = {"Load", "Save", "Quit", nullptr, "Back"};

enum OptionStatus { kOptionQuiet = 0, kOptionSaved = 2, kOptionNotSaved = 3, kOptionLoaded = 4, kOptionNotLoaded = 5 };

// kOptionQuiet falls to the default and gives an empty string, so the status line can be drawn in
// every frame without a check.
const char* OptionStatusText(int status) {
  switch (status) {
    case kOptionSaved: return "Game saved.";
    case kOptionNotSaved: return "Could not save game.";
    case kOptionLoaded: return "Game loaded.";
    case kOptionNotLoaded: return "Could not load game.";
    default: return "";
  }
}

// Must keep the order of OptionItem, since the hint's number less 1 is the index: Quit, 3, reads
// entry 2.
constexpr const char* kOptionHints[] = {"Load a game.", "Save your game.", "Quit to main menu.", "Back to game."};

}  // namespace

bool Game::SaveGame() {
  uint8_t bytes[kSaveRecordSize];
  EncodeSaveRecord(save, bytes);
  // Written beside the old save and renamed over it: a full disk or a crash keeps the old one.
  return platform::ReplaceFile(platform::WritePath(kSaveFileName), bytes, sizeof bytes);
}

bool Game::LoadGame() {
  std::string bytes, reason;
  if (!platform::ReadSmallFile(platform::ReadPath(kSaveFileName), kMostSaveFileBytes, &bytes, &reason)) return false;
  // Decoding goes into a local record, so a file refused here or by the position check leaves the
  // running game as it was.
  SaveState read{};
  if (!DecodeSaveRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &read)) return false;
  // A position no walk can reach would leave the player inside a wall.
  if (!CanStand(read.mapNumber, read.playerX, read.playerY)) return false;
  // Assigned only after every check has passed, and before InstallMap, which takes its map number
  // from the new record.
  save = read;
  // Clears an earlier wish to quit so that it does not carry over into the loaded game.
  quitRequested = 0;
  InstallMap(save.mapNumber);
  return true;
}

// Gives two answers: the return value tells whether the player said Yes, *saved whether the write
// succeeded. On No, *saved is not touched.
bool Game::AskAndSave(bool* saved) {
  if (!AskYesNo("Do you really want to save?")) return false;
  *saved = SaveGame();
  return true;
}

void Game::OptionMenu() {
  const int count = ItemCount(kOptionItems);
  ColumnCursor menu{kOptionLoad, kOptionQuiet, kOptionLoad};
  ModalScreen options;
  options.screenshot = [this] { SaveScreenshot(); };
  options.input = [&](const SDL_Event& e) {
    // Runs before the select check, so moving the cursor wipes the last result, while answering No
    // to a question leaves the status standing.
    menu.Move(e, count, kOptionQuiet);
    Go go = IsMenuClose(e) ? Go::Leave : Go::On;
    if (!IsSelect(e)) return go;
    bool saved = false;
    switch (menu.cursor) {
      case kOptionLoad:
        if (AskYesNo("Do you really want to load?")) menu.status = LoadGame() ? kOptionLoaded : kOptionNotLoaded;
        break;
      case kOptionSave:
        if (AskAndSave(&saved)) menu.status = saved ? kOptionSaved : kOptionNotSaved;
        break;
      case kOptionQuit:
        if (AskYesNo("Do you really want to quit?")) {
          // The flag is a member and outlasts this screen; Go::Leave by itself closes only the
          // option menu.
          quitRequested = 1;
          go = Go::Leave;
        }
        break;
      default: go = Go::Leave; break;
    }
    return go;
  };
  options.frame = [&] {
    BlitAt(pictures[Picture::OptionBackground], screen, 0, 0);
    DrawItemColumn(*this, kOptionItems, menu.cursor);
    DrawText(kStatusX, kStatusY, OptionStatusText(menu.status));
    DrawText(kHintX, kHintY, kOptionHints[menu.hint - 1]);
    DrawMoneyLine();
    return Go::On;
  };
  RunScreen(screen, kMenuFrameMs, options);
}

}  // namespace brenvik
