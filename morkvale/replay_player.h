// Plays a recorded game again: a fresh server set up as the game started, fed the logged joins,
// leaves and moves turn by turn, and drawn as the game drew it: slot 0's view through a client of
// its own, or the server's overview when no one played on the recording machine. The status line
// says REPLAY, the speed and the turn.
#pragma once

#include <cstdint>
#include <string>

#include "morkvale/client.h"
#include "morkvale/console.h"
#include "morkvale/data_files.h"
#include "morkvale/mailboxes.h"
#include "morkvale/random_table.h"
#include "morkvale/server.h"
#include "morkvale/server_overview.h"
#include "morkvale/tile_table.h"
#include "morkvale/turn_log.h"

namespace morkvale {

constexpr int kReplaySpeeds = 4;
inline constexpr int kReplaySpeed[kReplaySpeeds] = {1, 2, 4, 8};  // turns per 500 ms

// Why a recording cannot be played by this program on its data ("" when it can).
std::string ReplayMismatch(const TurnLogHeader& header, const char* version, uint32_t dataSum);

class ReplayPlayer {
 public:
  ReplayPlayer(const TileTable& tiles, const LevelMap& level, TurnLogContents log);
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // The log's events up to and including its next turn. False at the log's end, and when the log
  // departs from what the server does (then with Problem()).
  bool Step();
  // The view of the turn last played, the status line marked as a replay at `speed` (1, 2, 4, 8).
  void Draw(Console& console, int screenWidth, int screenHeight, int speed);

  const std::string& Problem() const { return problem_; }
  uint32_t TurnsPlayed() const { return played_; }
  uint32_t Turns() const { return log_.turns; }
  const Server& GetServer() const { return server_; }

 private:
  bool Apply(const LogEvent& event);

  const TileTable& tiles_;
  RandomTable random_;
  Mailboxes mailboxes_;
  Server server_;
  Client client_;
  ServerOverview overview_;
  TurnLogContents log_;
  size_t next_ = 0;
  uint32_t played_ = 0;
  std::string problem_;
};

}  // namespace morkvale
