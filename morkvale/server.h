// The in-process game server: the dungeon's levels, its characters (the players' figures and the
// monsters), the turn counter, line of sight and the view packets it mails to its local clients.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "morkvale/data_files.h"
#include "morkvale/line_of_sight.h"
#include "morkvale/mailboxes.h"
#include "morkvale/random_table.h"
#include "morkvale/tile_table.h"
#include "morkvale/turn_log.h"

namespace morkvale {

constexpr uint32_t kTurnGapMs = 500;  // a turn runs when more than this has passed since the last
constexpr int kLevels = 100;
constexpr int kCharacters = 1024;
constexpr int kMoveCodes = 9;  // 0 stay, then a pad direction + 1
// Each slot's figure has its own colour; slot 0 keeps the single player's.
inline constexpr uint8_t kSlotColor[kClientSlots] = {1, 3, 9, 8};
//                                    stay  up  up-r right down-r down down-l left up-l
inline constexpr int kMoveDx[kMoveCodes] = {0,  0,  1,   1,    1,    0,   -1,   -1,  -1};
inline constexpr int kMoveDy[kMoveCodes] = {0, -1, -1,   0,    1,    1,    1,    0,  -1};

struct Character {
  int16_t x = 0, y = 0, z = 0;
  uint8_t glyph = 0;
  uint8_t color = 0;       // palette index
  uint8_t enabled = 0;     // non-zero: it exists and acts
  uint8_t sight = 0;       // radius 0..6
  uint8_t move = 0;        // move code for the coming turn
  uint8_t controller = 0;  // 0: moved by the server; k + 1: played by client slot k
  uint8_t attributes[kAttributeCount] = {};  // str, dex, con, int, wis, cha: only sent
};

// The cell where the player of local client slot `slot` starts a new game.
constexpr int StartX(int slot) { return 2 * slot + 2; }
constexpr int StartY(int slot) { return slot + 4; }

class Server {
 public:
  Server(const TileTable& tiles, RandomTable& random, Mailboxes& mailboxes);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Makes `level` level 0 of an otherwise empty world.
  void SetLevel(const LevelMap& level);
  // The players (one per local client slot) and the 46 monsters of a new game.
  void Populate();
  // How many of slots 0..3 a player on this machine plays (1 unless set before Populate; a
  // dedicated server has none).
  void SetLocalPlayers(int players) { localClients_ = players; }
  // A player joining slot `slot` between turns: its figure stands on the slot's start cell, or the
  // nearest free floor cell when that one is taken; a recording keeps the player's name. False when
  // the slot is in play or no cell is free.
  bool AddPlayer(int slot, const std::string& name = "");
  // A player leaving: its figure disappears and the slot is free again.
  void RemovePlayer(int slot);
  bool SlotInPlay(int slot) const { return slot >= 0 && slot < kClientSlots && localClient_[slot] >= 0; }
  // The move code the last turn took from a slot (0: none).
  uint8_t MoveTaken(int slot) const { return moveTaken_[slot]; }
  // The bytes the packet mailed to a slot in the last turn uses (0: none mailed); the mailbox's
  // bytes after them, up to the level's size, are left from longer packets and no client reads them.
  int MailedPacketLength(int slot) const { return packetLength_[slot]; }
  void PlaceCharacter(int index, const Character& character);
  // From now on every join, leave and turn is added to `log` (null: none), so that the game can
  // be played again from its start.
  void KeepLog(TurnLog* log) { log_ = log; }

  // One turn: serve the local clients, move every character, count the turn.
  void RunTurn();
  // For each local client: its view packet into its mailbox, its move message taken.
  void ServeLocalClients();
  // The view packet for a character, built in the packet buffer; returns the bytes it uses.
  // The buffer's bytes after them are left from longer packets built before.
  int BuildSightPacket(int character);
  // Moves every enabled character in index order, monsters by their own choice.
  void MoveCharacters();

  bool InsideLevel(int x, int y, int z) const;
  int TileAt(int x, int y, int z) const;
  // 0 when no character stands on the cell, else the character's index + 1.
  int Occupant(int x, int y, int z) const;
  const Character& CharacterAt(int index) const;
  uint32_t Turn() const { return turn_; }
  int CharactersCounted() const { return counted_; }  // enabled characters of the last turn
  int LocalClients() const { return localClients_; }
  const uint8_t* Packet() const { return packet_; }

 private:
  struct World;
  bool Blocks(int x, int y, int z) const;
  void ChooseMonsterMove(Character& monster);
  void TakeInput(int character);
  void SendLevel(int slot, int z);
  void SetUpPlayer(int slot, int x, int y);
  bool FreeFloor(int x, int y, int z) const;

  const TileTable& tiles_;
  RandomTable& random_;
  Mailboxes& mailboxes_;
  std::unique_ptr<World> world_;
  uint32_t turn_ = 0;
  int counted_ = 0;
  int localClients_ = 1;  // one local player
  int16_t localClient_[kClientSlots] = {0, -1, -1, -1};  // character each slot plays; -1 unused
  uint8_t packet_[kServerMailboxSize] = {};
  uint8_t input_[kClientMailboxSize] = {};  // the move message of the slot being served
  uint8_t moveTaken_[kClientSlots] = {};
  int packetLength_[kClientSlots] = {};
  SightGrid sight_;
  TurnLog* log_ = nullptr;
};

}  // namespace morkvale
