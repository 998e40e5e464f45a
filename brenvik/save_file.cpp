// Saving and loading save.dat, and the save question shared by two menus.
#include "brenvik/save_file.h"

#include <string>

#include "brenvik/display.h"
#include "brenvik/tile_rules.h"
#include "brenvik/world.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/paths.h"

namespace brenvik {

void SaveFile::RemoveLeftovers() { platform::RemoveLeftovers(platform::WritePath(kSaveFileName)); }

bool SaveFile::Save() const {
  uint8_t bytes[kSaveRecordSize];
  EncodeSaveRecord(player_, bytes);
  // Written beside the old save and renamed over it: a full disk or a crash keeps the old one.
  return platform::ReplaceFile(platform::WritePath(kSaveFileName), bytes, sizeof bytes);
}

bool SaveFile::Load(World& world) {
  std::string bytes, reason;
  if (!platform::ReadSmallFile(platform::ReadPath(kSaveFileName), kMostSaveFileBytes, &bytes, &reason)) return false;
  SaveState read{};
  if (!DecodeSaveRecord(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &read)) return false;
  // A position no walk can reach would leave the player inside a wall.
  if (!CanStand(read.mapNumber, read.playerX, read.playerY)) return false;
  player_ = read;
  world.Resume();
  return true;
}

bool SaveFile::AskAndSave(bool* saved) {
  if (!display_.AskYesNo("Do you really want to save?")) return false;
  *saved = Save();
  return true;
}

}  // namespace brenvik
