// morkvale: the turn-based dungeon game, a game server and its client in one process.
#include <csignal>
#include <cstdio>
#include <string>

#include "morkvale/config_page.h"
#include "morkvale/dedicated_server.h"
#include "morkvale/main_loop.h"
#include "morkvale/net_options.h"
#include "platform/platform.h"
#include "platform/program.h"

namespace {

constexpr const char* kControls =
    "  arrows, keypad 8 4 2 6   walk; menu up and down\n"
    "  keypad 7 1 3 9           walk diagonally\n"
    "  Return                   open the main menu (START)\n"
    "  Z or Space               choose a menu item\n"
    "  Escape                   leave\n";

// Set by SIGINT and SIGTERM: a dedicated server ends cleanly after its current wait.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

// The platform reads its options once, so the saved window scale is put in before the display
// opens: it applies from the next start.
void UseSavedScale(int argc, char** argv, const morkvale::ClientConfig& config) {
  const int scale = morkvale::SavedScaleToUse(argc, argv, config);
  if (scale == 0 || scale == platform::CurrentOptions().scale) return;
  platform::Options options = platform::CurrentOptions();
  options.scale = scale;
  platform::Configure(options);
}

int RunServer(const morkvale::NetPlay& play) {
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  return morkvale::RunDedicatedServer(play, morkvale::LoadClientConfig().recording, stopRequested, stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const platform::Program program{"morkvale",
                                  platform::KeyMode::FullPad,
                                  {"client/client.cfg", "client/palette.cfg", "data/tiledata.cfg", "data/maptest.map", "font/font.bmp"},
                                  morkvale::kNetOptionsHelp,
                                  kControls,
                                  morkvale::NetOptionWords(),
                                  {"client/client.cfg"}};
  const std::string startDir = morkvale::WorkingDirectory();  // the set-up enters the data directory
  if (const auto status = platform::SetUp(argc, argv, program)) return *status;
  morkvale::NetPlay play;
  std::string error;
  if (!morkvale::ReadNetOptions(argc, argv, &play, &error, startDir)) {
    std::fprintf(stderr, "morkvale: %s\n", error.c_str());
    return 2;
  }
  if (play.role == morkvale::NetRole::Server) return RunServer(play);
  const morkvale::ClientConfig config = morkvale::LoadClientConfig();
  UseSavedScale(argc, argv, config);
  morkvale::Game game;
  if (!game.Start(config) || !game.StartNetwork(play)) {
    // Back to the console's menu all the same: on the handheld a program that just ends leaves
    // the screen dead. The message naming the cause is already on stderr.
    game.ShutDown();
    return 1;
  }
  game.Run();
  if (game.ExitStatus() != 0) {
    game.ShutDown();
    return game.ExitStatus();
  }
  if (!game.ShutDown()) {
    std::fprintf(stderr, "morkvale: cannot start the console's menu program\n");
    return 1;
  }
  return 0;
}
