// The client of one local slot: reads the server's view packet from its mailbox, remembers what
// was seen, keeps the view centred on the player's figure, draws it into the console with a
// status line, and mails the pad's direction as its move.
#pragma once

#include <cstdint>

#include "morkvale/console.h"
#include "morkvale/data_files.h"
#include "morkvale/mailboxes.h"
#include "morkvale/move_press.h"
#include "morkvale/pad.h"
#include "morkvale/tile_table.h"

namespace morkvale {

constexpr int kRememberedColor = 130;  // level 8 of colour 2: seen before, not in sight now
constexpr int kStatusColor = 1;

class Client {
 public:
  Client(int slot, const TileTable& tiles, Mailboxes& mailboxes);

  // The receive step: a packet of a turn not seen before means the server has taken the waiting
  // move (the first packet, of turn 0, counts as new). The press rule is MovePress's.
  void ReceiveData();
  // One frame: receive, draw the view and status line on a screen of the given pixel size, send
  // the pad's direction, put the cursor on the player.
  void Frame(const PadRecord& pad, Console& console, int screenWidth, int screenHeight);

  // Plays `slot` from now on (a network game's slot), forgetting what was seen before.
  void Rejoin(int slot);
  int Slot() const { return slot_; }

  int CameraX() const { return cameraX_; }
  int CameraY() const { return cameraY_; }
  int PlayerX() const { return playerX_; }
  int PlayerY() const { return playerY_; }
  int32_t TurnShown() const { return turn_; }
  // The character last seen on a cell of level 0 (0: never seen).
  uint8_t Remembered(int x, int y) const { return memory_[x][y]; }

 private:
  // Takes the pad's direction into the press and mails the move it leaves waiting.
  void SendMove(const PadRecord& pad);
  // Writes the waiting move into the slot's mailbox (none: the move fields cleared).
  void MailMove();

  int slot_;
  const TileTable& tiles_;
  Mailboxes& mailboxes_;
  uint8_t memory_[kLevelWidth][kLevelHeight] = {};
  int32_t cameraX_ = 0, cameraY_ = 0;
  int32_t playerX_ = 0, playerY_ = 0;
  int32_t turn_ = 0, lastTurn_ = 0;
  bool packetSeen_ = false;
  MovePress press_;
};

}  // namespace morkvale
