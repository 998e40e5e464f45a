// "morkvale -server": the dungeon without a window.
#include "morkvale/dedicated_server.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "morkvale/data_files.h"
#include "morkvale/host_addresses.h"
#include "morkvale/leftovers.h"
#include "morkvale/level_files.h"
#include "morkvale/net_server.h"
#include "morkvale/replay_files.h"
#include "morkvale/turn_log.h"
#include "platform/version.h"

namespace morkvale {

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint32_t kLongestWaitMs = 50;  // the stop request is seen at least this often

uint32_t MsSince(Clock::time_point start) {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The parts of the game a server without a window needs.
struct ServerParts {
  TileTable tiles;
  LevelMap level;
  RandomTable random;
  Mailboxes mailboxes;
};

// The recording of a game with no player of this machine's own.
TurnLogHeader ServerLogHeader(uint32_t dataSum) {
  TurnLogHeader header;
  header.programVersion = platform::kVersion;
  header.dataSum = dataSum;
  header.startTime = static_cast<int64_t>(std::time(nullptr));
  header.localPlayers = 0;
  return header;
}

// The shortest and longest time between two turns, on the server's own clock.
struct TurnGaps {
  uint32_t shortest = UINT32_MAX, longest = 0;
};

// A turn whenever more than the turn gap has passed, the network served in between, until
// `stop` is set.
TurnGaps ServeUntilStopped(Server& server, NetServer& net, const volatile std::sig_atomic_t& stop) {
  const Clock::time_point start = Clock::now();
  uint32_t lastTurn = 0;
  TurnGaps gaps;
  while (!stop) {
    const uint32_t now = MsSince(start);
    if (now - lastTurn > kTurnGapMs) {
      if (server.Turn() > 0) {
        gaps.shortest = std::min(gaps.shortest, now - lastTurn);
        gaps.longest = std::max(gaps.longest, now - lastTurn);
      }
      lastTurn = now;
      server.RunTurn();
      net.SendViews();
      net.Flush();
      continue;
    }
    const uint32_t due = kTurnGapMs + 1 - (now - lastTurn);
    net.Service(due < kLongestWaitMs ? due : kLongestWaitMs);
  }
  return gaps;
}

// Writes the game's turn log among the replays; a game without a turn leaves no file.
void SaveRecording(const TurnLog& turnLog, std::FILE* log) {
  if (turnLog.Turns() == 0) return;
  const std::string dir = ReplaysDirectory();
  std::string name, reason;
  if (!WriteRecording(dir, turnLog, &name, &reason)) {
    std::fprintf(stderr, "morkvale: cannot write the recording in %s: %s\n", dir.c_str(), reason.c_str());
    return;
  }
  std::fprintf(log, "morkvale: recorded the game in %s/%s\n", dir.c_str(), name.c_str());
}

}  // namespace

int RunDedicatedServer(const NetPlay& play, bool record, const volatile std::sig_atomic_t& stop, std::FILE* log) {
  RemoveLeftovers();
  const auto parts = std::make_unique<ServerParts>();
  if (!ReadLevelFiles(parts->tiles, parts->level)) return 1;
  Server server(parts->tiles, parts->random, parts->mailboxes);
  server.SetLocalPlayers(0);
  server.SetLevel(parts->level);
  server.Populate();
  const uint32_t dataSum = DataSum(parts->tiles, parts->level);
  const auto turnLog = std::make_unique<TurnLog>(ServerLogHeader(dataSum));
  if (record) server.KeepLog(turnLog.get());

  NetServer net(server, parts->mailboxes);
  NetServerSettings settings;
  settings.port = play.port;
  settings.password = play.password;
  settings.firstSlot = 0;
  settings.dataSum = dataSum;
  settings.version = platform::kVersion;
  std::string error;
  if (!net.Open(settings, &error)) {
    std::fprintf(stderr, "morkvale: %s\n", error.c_str());
    return 1;
  }
  net.SetLog([log](const std::string& line) {
    std::fprintf(log, "morkvale: %s\n", line.c_str());
    std::fflush(log);
  });
  std::fprintf(log, "morkvale: serving a dungeon for %d players on UDP port %u\n", kClientSlots, net.Port());
  std::fprintf(log, "morkvale: %s\n", JoinAtLine(HostAddresses(), net.Port()).c_str());
  std::fflush(log);

  const TurnGaps gaps = ServeUntilStopped(server, net, stop);
  std::fprintf(log, "morkvale: server stopped after %u turns\n", server.Turn());
  // How well the turn clock held, whatever the network brought.
  if (gaps.longest > 0) std::fprintf(log, "morkvale: turns came %u to %u ms apart\n", gaps.shortest, gaps.longest);
  const std::string drops = net.Counts().drops.Describe();
  if (!drops.empty()) std::fprintf(log, "morkvale: %s\n", drops.c_str());
  if (record) SaveRecording(*turnLog, log);
  std::fflush(log);
  return 0;
}

}  // namespace morkvale
