// The game as main owns it: every part of the dungeon game, started in order, and the frame
// loop that reads the pads and runs the main menu, or a server turn every 500 ms and the client,
// then draws the console and shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morkvale/client.h"
#include "morkvale/config_page.h"
#include "morkvale/console.h"
#include "morkvale/data_files.h"
#include "morkvale/display.h"
#include "morkvale/mailboxes.h"
#include "morkvale/main_menu.h"
#include "morkvale/net_client.h"
#include "morkvale/net_options.h"
#include "morkvale/net_page.h"
#include "morkvale/net_server.h"
#include "morkvale/pad.h"
#include "morkvale/random_table.h"
#include "morkvale/replay_page.h"
#include "morkvale/replay_player.h"
#include "morkvale/server.h"
#include "morkvale/server_overview.h"
#include "morkvale/tile_table.h"
#include "morkvale/turn_log.h"
#include "morkvale/typed_keys.h"

namespace morkvale {

constexpr uint32_t kFrameMs = 16;     // a PC shows one frame per this many milliseconds

class Game {
 public:
  Game();
  // Reads the client configuration, removes what killed writes left (see leftovers.h), starts
  // the platform (memory timings, SDL, video, pads), loads font, palette, strings, tiles and the
  // level map, shows the empty frame and sets up the world. False,
  // with a message on stderr naming each file that cannot be read, when something is missing.
  bool Start();
  // The same with the client configuration already read: on a PC its full-screen flag opens the
  // display full screen.
  bool Start(const ClientConfig& config);
  // Network play as the command line asks for it, after Start: hosting opens the UDP port,
  // joining starts to reach the host. False, with a message on stderr, when that cannot begin.
  bool StartNetwork(const NetPlay& play);
  // Runs frames until the menu's exit item or a quit request ends the loop. A joined game on the
  // virtual clock (a headless run) waits before each frame for the host's next turn, so that a
  // script's frames count the host's turns. Then writes the views a -record-views run received
  // and the game's recording.
  void Run();
  // One pass of the loop: Frame, Show, and the frame counted.
  void RunFrame();
  // One frame's logic: the pads, then the menu, or a due server turn and the client.
  void Frame();
  // Draws the console into the frame buffer and shows it.
  void Show();
  // Stops SDL and starts the console's menu program (on the handheld it returns only when that
  // fails: false). On a PC it returns true.
  bool ShutDown();

  bool Running() const { return running_; }
  // 1 when a join from the command line ended before it was in: the host could not be reached or
  // refused it. A host that goes away later brings back the MULTIPLAYER GAME page.
  int ExitStatus() const { return exitStatus_; }
  const NetServer* GetNetServer() const { return netServer_.get(); }
  const NetClient* GetNetClient() const { return netClient_.get(); }
  bool MenuOpen() const { return menuOpen_; }
  bool NetPageOpen() const { return netPageOpen_; }
  const NetPage& GetNetPage() const { return netPage_; }
  bool ConfigPageOpen() const { return configPageOpen_; }
  const ConfigPage& GetConfigPage() const { return configPage_; }
  bool ReplayPageOpen() const { return replayPageOpen_; }
  const ReplayPage& GetReplayPage() const { return replayPage_; }
  // The recording being played from the page (null: none), and its speed (1, 2, 4 or 8).
  const ReplayPlayer* Replay() const { return replay_.get(); }
  int ReplaySpeed() const { return kReplaySpeed[replaySpeed_]; }
  // The recording of this game, written when the menu opens and when the game ends: its file's
  // name in the replays directory ("" before the first write), and the log kept (null when the
  // game started with recording off).
  const std::string& RecordingFile() const { return recordingName_; }
  const TurnLog* Recording() const { return turnLog_.get(); }
  // Writes the recording now (the menu's opening and the game's end do); see RecordingFile.
  void SaveRecording();
  // The settings in use: as read at the start, then as the SYSTEM CONFIG page last saved them.
  const ClientConfig& GetClientConfig() const { return config_; }
  // The port the page's HOST GAME opens (the default port; tests take any free one with 0), and
  // whether it answers on the loopback only.
  void SetPageHosting(uint16_t port, bool loopbackOnly) {
    pageHostPort_ = port;
    pageHostLoopback_ = loopbackOnly;
  }
  uint32_t FramesDrawn() const { return frames_; }
  int FramesPerSecond() const { return framesPerSecond_; }

  const Server& GetServer() const { return server_; }
  const Client& GetClient() const { return client_; }
  const MainMenu& GetMenu() const { return menu_; }
  const Console& GetConsole() const { return console_; }
  const Display& GetDisplay() const { return display_; }
  const TileTable& Tiles() const { return tiles_; }
  const StringTable& Strings() const { return strings_; }
  const Palette& GetPalette() const { return palette_; }
  const Mailboxes& GetMailboxes() const { return mailboxes_; }

 private:
  void CountFrame();
  void Pace(uint32_t started);
  void UseBuiltInMenuTexts();
  void RunDueTurn();
  void JoinedFrame(const PadRecord& pad);
  void EndJoin();
  void ReportDrops() const;
  void WriteRecordedViews();
  bool OpenNetwork(const NetPlay& play, std::string* error);
  void NetPageFrame(const PadRecord& pad, const std::string& typed);
  void OpenNetPage(const std::string& message);
  void ConfigPageFrame(const PadRecord& pad, const std::string& typed);
  void StartRecording();
  void OpenReplayPage();
  void ReplayPageFrame(const PadRecord& pad);
  void ReplayFrame(const PadRecord& pad);
  SharedGame Shared() const;
  RandomTable& MenuRandom() { return netServer_ || netClient_ ? menuRandom_ : random_; }

  ClientConfig config_;
  Display display_;
  Pads pads_;
  Console console_;
  Palette palette_;
  TileTable tiles_;
  StringTable strings_;
  RandomTable random_;
  Mailboxes mailboxes_;
  Server server_;
  Client client_;
  ServerOverview overview_;
  MainMenu menu_;
  // Network play. The menu's shimmer draws from a table of its own then, so that the dungeon's
  // draws stay the server's alone.
  std::unique_ptr<NetServer> netServer_;
  std::unique_ptr<NetClient> netClient_;
  RandomTable menuRandom_;
  uint32_t dataSum_ = 0;
  NetPage netPage_;
  bool netPageOpen_ = false;
  bool joinedFromMenu_ = false;  // a lost or refused join goes back to the page, not out
  bool joinAnnounced_ = false;   // the command line's "joined" line is said once a join
  bool joiningFromPage_ = false;  // the page gives way to the dungeon once this join is in
  std::string joinedAddress_;
  uint16_t joinedPort_ = 0;
  std::string viewsFile_;  // -record-views
  std::string keptViews_;  // what the joined game kept for it, once that game has ended
  std::vector<std::string> hostAddresses_;  // hosting: where friends join, as the page shows it
  uint16_t pageHostPort_ = kDefaultPort;
  bool pageHostLoopback_ = false;
  ConfigPage configPage_;
  bool configPageOpen_ = false;
  // Recording: the level as read (a replay sets up its own server with it), the log the server
  // adds to, and its file once written.
  std::unique_ptr<LevelMap> level_ = std::make_unique<LevelMap>();
  std::unique_ptr<TurnLog> turnLog_;
  std::string recordingName_;
  ReplayPage replayPage_;
  bool replayPageOpen_ = false;
  std::unique_ptr<ReplayPlayer> replay_;
  int replaySpeed_ = 0;  // index into kReplaySpeed
  uint32_t replayTurnAt_ = 0;
  int exitStatus_ = 0;

  bool running_ = true;
  bool menuOpen_ = false;  // the game starts in the game view
  bool menuShown_ = false; // the menu drew the last frame
  uint32_t now_ = 0;       // clock at the top of the frame; also blinks the cursor
  uint32_t lastTurn_ = 0;
  uint32_t frames_ = 0;    // frames drawn; the menu's animations use it
  int framesPerSecond_ = 0, framesThisSecond_ = 0;
  uint32_t secondStarted_ = 0;
};

}  // namespace morkvale
