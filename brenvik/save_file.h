// The save file: the player record the game plays with, save.dat written from it and read into
// it, and the save question two menus share.
#pragma once

#include "brenvik/save_record.h"

namespace brenvik {

class Display;
class World;

class SaveFile {
 public:
  // Asks its question on the display.
  explicit SaveFile(Display& display) : display_(display) {}

  // The player record: position, map, facing, deck and money.
  SaveState& Player() { return player_; }
  const SaveState& Player() const { return player_; }

  // Removes what a kill during an earlier save may have left beside save.dat.
  static void RemoveLeftovers();
  // Writes the record to save.dat; false when it could not be written whole.
  bool Save() const;
  // Reads save.dat into the record and lets the world resume on its map. Fails, leaving the
  // record and the world as they were, when save.dat is missing, shorter than the record or
  // holds values the game cannot produce (a cell no walk reaches among them); bytes after the
  // record are not read.
  bool Load(World& world);
  // Asks "Do you really want to save?"; on Yes saves and sets *saved. False when answered No.
  bool AskAndSave(bool* saved);

 private:
  Display& display_;
  SaveState player_ = {};
};

}  // namespace brenvik
