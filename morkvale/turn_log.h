// A game's turn log: everything needed to play a game of the dungeon again. The dungeon is
// deterministic from its start (the map, the tile table and a fixed random table), so the log
// holds a header and then, in order, each player who joined or left between turns and, for every
// turn, the random table's position and the move the turn took from each slot in play.
//
// The file, every number little-endian, nothing padded:
//   4  "MVTL"
//   2  format version (1)
//   1  n, the length of the program's version (1..31), then n printable ASCII characters
//   4  DataSum of the tile table and the map (as the network compares them)
//   8  start time, seconds since 1970-01-01 UTC (signed)
//   1  players on this machine at the start (0..4), who play slots 0.. in order; for each,
//      1 length (0..16) and the player's name (printable ASCII)
//   4  turns: how many turn records the body holds
//   4  the body's length in bytes, then the body, records one after another:
//        'T' 2 random position (0..1023), 1 slots in play (bit k: slot k), one move code (0..8)
//            for each slot in play, slot order
//        'J' 1 slot, 1 x, 1 y, 1 name length (0..16), the name: a player joined on cell (x, y)
//        'L' 1 slot: the slot's player left
//   4  FNV-1a (32 bits) of every byte before it
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "morkvale/mailboxes.h"

namespace morkvale {

constexpr size_t kMostTurnLogBytes = 4u << 20;  // over two hundred hours of one player's turns
constexpr uint16_t kTurnLogFormat = 1;
constexpr int kMostVersionLength = 31;

struct TurnLogHeader {
  std::string programVersion;
  uint32_t dataSum = 0;
  int64_t startTime = 0;            // seconds since 1970-01-01 UTC
  int localPlayers = 0;             // slots 0..localPlayers-1 play from the start
  std::string names[kClientSlots];  // of those players, "" when not known
};

struct LogEvent {
  enum class Kind : uint8_t { Turn = 'T', Join = 'J', Leave = 'L' };
  Kind kind = Kind::Turn;
  // A turn:
  uint16_t randomPosition = 0;
  uint8_t inPlay = 0;  // bit k: slot k in play
  uint8_t moves[kClientSlots] = {};
  // A join or a leave:
  int slot = 0;
  int x = 0, y = 0;
  std::string name;
};

// A log read back whole.
struct TurnLogContents {
  TurnLogHeader header;
  uint32_t turns = 0;
  std::vector<LogEvent> events;
  // The most players in play at once.
  int mostPlayers = 0;
};

// A log being kept while a game runs; the server adds to it.
class TurnLog {
 public:
  explicit TurnLog(const TurnLogHeader& header);
  void Joined(int slot, int x, int y, const std::string& name);
  void Left(int slot);
  void Turn(uint16_t randomPosition, uint8_t inPlay, const uint8_t moves[kClientSlots]);
  uint32_t Turns() const { return turns_; }
  // Whether the log has reached its largest size: later events are left out, and the log ends
  // with the turns before.
  bool Full() const { return full_; }
  const TurnLogHeader& Header() const { return header_; }
  // The whole file.
  std::string Encode() const;

 private:
  bool Room(size_t bytes);

  TurnLogHeader header_;
  std::string body_;
  uint32_t turns_ = 0;
  bool full_ = false;
};

// Reads a log from its bytes, checking every size and field; false with `reason` in a few words.
// Without `keepEvents` only the header, the turn count and the most players are kept (a listing).
bool DecodeTurnLog(const uint8_t* data, size_t size, TurnLogContents* log, std::string* reason, bool keepEvents = true);
// The same for a file (at most kMostTurnLogBytes).
bool ReadTurnLogFile(const std::string& path, TurnLogContents* log, std::string* reason, bool keepEvents = true);

}  // namespace morkvale
