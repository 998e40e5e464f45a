// The network play's measures:
//   morkvale_net_count turn TURNS      server turns with four players and 46 monsters, each one's
//                                      view written as it goes on the wire; counted by callgrind
//                                      between the start and stop marks (callgrind.sh divides)
//   morkvale_net_count wire TURNS      the bytes a player receives per turn over the loopback, the
//                                      turns 500 ms apart in real time (TURNS / 2 seconds)
//   morkvale_net_count idle SECONDS PROGRAM
//                                      a dedicated server (PROGRAM -server 0, on a scratch copy of
//                                      the data) with four idle players that all joined: its
//                                      processor time in hundredths of a per cent of a core
#include <enet/enet.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "morkvale/main_loop.h"
#include "morkvale/net_client.h"
#include "morkvale/net_server.h"
#include "morkvale/server.h"
#include "morkvale/wire_format.h"
#include "platform/version.h"

namespace mv = morkvale;

namespace {

constexpr uint64_t kIpv4UdpHeaders = 28;  // what every datagram adds on the wire

struct Dungeon {
  mv::TileTable tiles;
  mv::LevelMap level;
  mv::RandomTable random;
  mv::Mailboxes mailboxes;
};

std::unique_ptr<Dungeon> LoadDungeon() {
  auto d = std::make_unique<Dungeon>();
  const std::string dir = MORKVALE_DATA_DIR;
  if (!mv::ReadTiles((dir + "/" + mv::kTilesFile).c_str(), d->tiles) ||
      !mv::ReadLevelMap((dir + "/" + mv::kMapFile).c_str(), d->level)) {
    std::fprintf(stderr, "morkvale_net_count: cannot read the data in %s\n", dir.c_str());
    return nullptr;
  }
  return d;
}

mv::Hello HelloFor(const Dungeon& d) {
  mv::Hello hello;
  std::snprintf(hello.version, sizeof hello.version, "%s", platform::kVersion);
  std::snprintf(hello.name, sizeof hello.name, "%s", "Sixteen letters!");  // the longest a name is
  hello.dataSum = mv::DataSum(d.tiles, d.level);
  return hello;
}

int CountTurns(int turns) {
  auto d = LoadDungeon();
  if (!d) return 1;
  mv::Server server(d->tiles, d->random, d->mailboxes);
  server.SetLocalPlayers(0);
  server.SetLevel(d->level);
  server.Populate();
  for (int s = 0; s < mv::kClientSlots; ++s) server.AddPlayer(s);
  for (int t = 0; t < 20; ++t) server.RunTurn();  // the monsters spread from their one cell
  mv::View view;
  uint8_t wire[mv::kLargestViewSize];
  CALLGRIND_ZERO_STATS;
  CALLGRIND_START_INSTRUMENTATION;
  for (int t = 0; t < turns; ++t) {
    server.RunTurn();
    for (int s = 0; s < mv::kClientSlots; ++s) {
      std::memcpy(view.bytes, d->mailboxes.toClient[s], mv::kViewBytes);
      view.slot = static_cast<uint8_t>(s);
      mv::WriteView(view, wire);
    }
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf("morkvale server turn with four players: %d turns, %d characters\n", turns, server.CharactersCounted());
  return 0;
}

// Services server and player until `done`, at most two seconds.
template <typename Done>
bool Pump(mv::NetServer* server, mv::NetClient& player, Done done) {
  const uint32_t start = enet_time_get();
  while (!done()) {
    if (enet_time_get() - start > 2000) return false;
    if (server) server->Service(1);
    player.Service(server ? 0 : 1);
  }
  return true;
}

bool Reached(uint32_t now, uint32_t at) { return static_cast<int32_t>(now - at) >= 0; }

// The bytes a player receives per turn, as a host's game produces them: the turns paced at the real
// turn gap, the server serviced once per frame as the host's frame loop does, and the player
// waiting on its socket in between as a machine of its own would. The player stands still and
// sends nothing, so that the host's pings (sent to a peer it has not heard from for a while) come
// as often as they can. Counted: every UDP datagram the player's socket receives in `turns` whole
// turn gaps, its payload (ENet's headers, acknowledgements and pings included) and, for the bytes
// on the wire, the IPv4 and UDP headers of each.
int CountWire(int turns) {
  auto d = LoadDungeon();
  if (!d) return 1;
  mv::Server server(d->tiles, d->random, d->mailboxes);
  server.SetLocalPlayers(0);
  server.SetLevel(d->level);
  server.Populate();
  mv::NetServer net(server, d->mailboxes);
  mv::NetServerSettings settings;
  settings.port = 0;
  settings.loopbackOnly = true;
  settings.firstSlot = 0;
  settings.dataSum = mv::DataSum(d->tiles, d->level);
  settings.version = platform::kVersion;
  std::string error;
  mv::Mailboxes own;
  mv::NetClient player(own);
  if (!net.Open(settings, &error) || !player.Connect("127.0.0.1", net.Port(), HelloFor(*d), &error)) {
    std::fprintf(stderr, "morkvale_net_count: %s\n", error.c_str());
    return 1;
  }
  if (!Pump(&net, player, [&] { return player.GetState() == mv::NetClient::State::Playing; })) return 1;
  uint64_t bytesAtFirst = 0, datagramsAtFirst = 0;
  int turnsRun = 0;
  uint32_t lastTurn = enet_time_get(), nextFrame = lastTurn;
  // One turn more than counted: the count runs from the first turn to the one after the last.
  while (turnsRun <= turns) {
    const uint32_t now = enet_time_get();
    if (Reached(now, nextFrame)) {
      nextFrame += mv::kFrameMs;
      net.Service(0);
      if (now - lastTurn > mv::kTurnGapMs) {
        lastTurn = now;
        if (turnsRun == 0) {
          bytesAtFirst = player.DatagramBytesReceived();
          datagramsAtFirst = player.DatagramsReceived();
        }
        if (turnsRun == turns) break;
        server.RunTurn();
        net.SendViews();
        net.Flush();
        ++turnsRun;
      }
    }
    const uint32_t left = nextFrame - enet_time_get();
    player.Service(left <= mv::kFrameMs ? left : 0);
  }
  const uint64_t payload = player.DatagramBytesReceived() - bytesAtFirst;
  const uint64_t datagrams = player.DatagramsReceived() - datagramsAtFirst;
  const uint64_t onWire = payload + kIpv4UdpHeaders * datagrams;
  const auto perTurn = [turns](uint64_t n) { return static_cast<unsigned long long>(n / static_cast<uint64_t>(turns)); };
  std::printf("morkvale bytes a player receives: %llu bytes per turn\n", perTurn(onWire));
  std::printf("  (%llu UDP datagrams in %d turns %u ms apart: %llu bytes of UDP payload per turn, ENet's\n"
              "  headers, acknowledgements and pings included, and %llu bytes of IPv4 and UDP headers; %llu views)\n",
              static_cast<unsigned long long>(datagrams), turns, mv::kTurnGapMs, perTurn(payload),
              perTurn(kIpv4UdpHeaders * datagrams), static_cast<unsigned long long>(player.Counts().viewsReceived));
  return 0;
}

// Nanoseconds the process has run on a processor (the scheduler's own count).
long long ProcessorNs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = 0;
  stat >> ns;
  return ns;
}

// A dedicated server with four idle players: its share of a core while they stay. The server runs
// on a scratch copy of the data, where its recording goes and is removed with it.
int CountIdle(int seconds, const char* program) {
  auto d = LoadDungeon();
  if (!d) return 1;
  char scratchName[] = "/tmp/morkvale_net_count.XXXXXX";
  if (!mkdtemp(scratchName)) return 1;
  const std::filesystem::path scratch = scratchName;
  std::error_code error;
  std::filesystem::copy(MORKVALE_DATA_DIR, scratch, std::filesystem::copy_options::recursive, error);
  int out[2];
  if (error || pipe(out) != 0) {
    std::fprintf(stderr, "morkvale_net_count: cannot copy the data to %s\n", scratchName);
    std::filesystem::remove_all(scratch, error);
    return 1;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    execl(program, program, "-data", scratchName, "-server", "0", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  const auto stop = [&] {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(scratch, error);
  };
  char line[256] = {};
  FILE* from = fdopen(out[0], "r");
  if (!from || !std::fgets(line, sizeof line, from) || !std::strstr(line, "UDP port")) {
    std::fprintf(stderr, "morkvale_net_count: the server did not start\n");
    stop();
    if (from) fclose(from);
    return 1;
  }
  const uint16_t port = static_cast<uint16_t>(std::atoi(std::strrchr(line, ' ') + 1));
  mv::Mailboxes boxes[mv::kClientSlots];
  std::unique_ptr<mv::NetClient> players[mv::kClientSlots];
  std::string reason;
  for (int k = 0; k < mv::kClientSlots; ++k) {
    players[k] = std::make_unique<mv::NetClient>(boxes[k]);
    players[k]->Connect("127.0.0.1", port, HelloFor(*d), &reason);
  }
  // Every player in before the count starts: an idle server without them would measure nothing.
  const auto allPlaying = [&] {
    for (const auto& player : players)
      if (player->GetState() != mv::NetClient::State::Playing) return false;
    return true;
  };
  for (const uint32_t joining = enet_time_get(); !allPlaying() && enet_time_get() - joining < mv::kReachLimitMs;)
    for (auto& player : players) player->Service(2);
  if (!allPlaying()) {
    std::fprintf(stderr, "morkvale_net_count: not all four players joined the server\n");
    stop();
    if (from) fclose(from);
    return 1;
  }
  const long long nsBefore = ProcessorNs(pid);
  const uint32_t start = enet_time_get();
  while (enet_time_get() - start < static_cast<uint32_t>(seconds) * 1000u)
    for (auto& player : players) player->Service(2);
  const long long ns = ProcessorNs(pid) - nsBefore;
  const uint32_t elapsedMs = enet_time_get() - start;
  const bool stayed = allPlaying();
  stop();
  fclose(from);
  if (!stayed) {
    std::fprintf(stderr, "morkvale_net_count: a player left the server during the count\n");
    return 1;
  }
  // ns / (ms * 1e6) is the share of a core; times 10,000 for hundredths of a per cent.
  const long long hundredths = ns / 100 / static_cast<long long>(elapsedMs);
  std::printf("morkvale dedicated server with four idle players: %lld hundredths of a per cent of a core\n",
              hundredths);
  std::printf("  (%lld us of processor time in %u ms, four players in play throughout)\n", ns / 1000, elapsedMs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 2 ? argv[1] : "";
  const int count = argc > 2 ? std::atoi(argv[2]) : 0;
  if (std::strcmp(mode, "turn") == 0 && argc == 3 && count > 0) return CountTurns(count);
  if (std::strcmp(mode, "wire") == 0 && argc == 3 && count > 0) return CountWire(count);
  if (std::strcmp(mode, "idle") == 0 && argc == 4 && count > 0) return CountIdle(count, argv[3]);
  std::fprintf(stderr, "usage: morkvale_net_count turn|wire COUNT, or idle SECONDS PROGRAM\n");
  return 2;
}
