// The game as main owns it: start-up in order, the frame loop, shutdown.
//
// Every piece of the game's state is a member of Game (or of the parts it owns) and is passed by
// reference, so that two games (a test's, a server's) never share state.
#include "morkvale/main_loop.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "morkvale/handheld.h"
#include "morkvale/host_addresses.h"
#include "morkvale/leftovers.h"
#include "morkvale/level_files.h"
#include "morkvale/replay_files.h"
#include "platform/file_replace.h"
#include "platform/platform.h"
#include "platform/version.h"

namespace morkvale {

namespace {
constexpr uint32_t kFrameRateInterval = 1000;
constexpr int kClientSlot = 0;
}

Game::Game()
    : server_(tiles_, random_, mailboxes_), client_(kClientSlot, tiles_, mailboxes_), menu_(strings_) {}

bool Game::Start() { return Start(LoadClientConfig()); }

bool Game::Start(const ClientConfig& config) {
  config_ = config;
  RemoveLeftovers();
  TuneMemoryController();
  if (!display_.Open(config_.fullScreen != 0)) return false;
  pads_.Open();
  bool ok = true;
  auto require = [&ok](bool read, const char* file, const std::string& reason) {
    if (read) return;
    SayUnreadable(file, reason);
    ok = false;
  };
  std::string reason;
  require(console_.GetFont().Load(kFontFile, &reason), kFontFile, reason);
  const bool paletteRead = ReadPalette(kPaletteFile, palette_, &reason);
  if (paletteRead) display_.SetPalette(palette_);
  require(paletteRead, kPaletteFile, reason);
  // Only a missing string table gives the built-in texts; one that is there but unreadable is named.
  if (!ReadStrings(kStringsFile, strings_, &reason)) {
    if (reason == std::strerror(ENOENT)) UseBuiltInMenuTexts();
    else require(false, kStringsFile, reason);
  }
  display_.Show();
  LevelMap& level = *level_;
  if (!ReadLevelFiles(tiles_, level)) ok = false;
  server_.SetLevel(level);
  server_.Populate();
  dataSum_ = DataSum(tiles_, level);
  if (ok) StartRecording();
  return ok;
}

void Game::StartRecording() {
  if (!config_.recording) return;
  TurnLogHeader header;
  header.programVersion = platform::kVersion;
  header.dataSum = dataSum_;
  header.startTime = static_cast<int64_t>(std::time(nullptr));
  header.localPlayers = server_.LocalClients();
  header.names[kClientSlot] = config_.name;
  turnLog_ = std::make_unique<TurnLog>(header);
  server_.KeepLog(turnLog_.get());
}

void Game::SaveRecording() {
  // A game without a turn (a joined one, whose host records it) leaves no file.
  if (!turnLog_ || !config_.recording || turnLog_->Turns() == 0) return;
  const std::string dir = ReplaysDirectory();
  std::string reason;
  if (!WriteRecording(dir, *turnLog_, &recordingName_, &reason))
    std::fprintf(stderr, "morkvale: cannot write the recording in %s: %s\n", dir.c_str(), reason.c_str());
}

void Game::OpenReplayPage() {
  replayPageOpen_ = true;
  replayPage_.Open(ListRecordings(ReplaysDirectory()));
}

void Game::ReplayPageFrame(const PadRecord& pad) {
  if (replay_) return ReplayFrame(pad);
  const ReplayPage::Action action =
      replayPage_.Frame(console_, console_.Columns(kScreenWidth), console_.Rows(kScreenHeight), pad, frames_);
  if (action == ReplayPage::Action::Back) replayPageOpen_ = false;
  if (action != ReplayPage::Action::Play) return;
  const std::string path = ReplaysDirectory() + "/" + replayPage_.Chosen().name;
  TurnLogContents log;
  std::string reason;
  if (!ReadTurnLogFile(path, &log, &reason)) {
    replayPage_.SetMessage("damaged: " + reason);
    return;
  }
  reason = ReplayMismatch(log.header, platform::kVersion, dataSum_);
  if (!reason.empty()) {
    replayPage_.SetMessage(reason);
    return;
  }
  replay_ = std::make_unique<ReplayPlayer>(tiles_, *level_, std::move(log));
  replaySpeed_ = 0;
  replayTurnAt_ = now_;
  console_.Clear();
  replay_->Step();  // the first turn at once
  replay_->Draw(console_, kScreenWidth, kScreenHeight, ReplaySpeed());
}

// A replay: a turn every 500 ms divided by the speed; L and R change the speed, START ends it,
// and so does the log's end.
void Game::ReplayFrame(const PadRecord& pad) {
  if (pad.pressed[kSlotL] && replaySpeed_ > 0) --replaySpeed_;
  if (pad.pressed[kSlotR] && replaySpeed_ < kReplaySpeeds - 1) ++replaySpeed_;
  bool ended = pad.pressed[kSlotStart] != 0;
  if (!ended && now_ - replayTurnAt_ > kTurnGapMs / static_cast<uint32_t>(ReplaySpeed())) {
    replayTurnAt_ = now_;
    ended = !replay_->Step();
  }
  if (!ended) return replay_->Draw(console_, kScreenWidth, kScreenHeight, ReplaySpeed());
  const std::string problem = replay_->Problem();
  replay_.reset();
  OpenReplayPage();
  if (!problem.empty()) replayPage_.SetMessage("stopped: " + problem);
  ReplayPageFrame(PadRecord{});
}

bool Game::StartNetwork(const NetPlay& play) {
  std::string error;
  if (OpenNetwork(play, &error)) return true;
  std::fprintf(stderr, "morkvale: %s\n", error.c_str());
  return false;
}

bool Game::OpenNetwork(const NetPlay& play, std::string* error) {
  if (play.role == NetRole::Host) {
    auto server = std::make_unique<NetServer>(server_, mailboxes_);
    NetServerSettings settings;
    settings.port = play.port;
    settings.password = play.password;
    settings.firstSlot = kClientSlot + 1;
    settings.dataSum = dataSum_;
    settings.version = platform::kVersion;
    settings.loopbackOnly = pageHostLoopback_;
    if (IsPlayerName(config_.name)) settings.hostName = config_.name;
    if (!server->Open(settings, error)) return false;
    server->SetLog([](const std::string& line) {
      std::printf("morkvale: %s\n", line.c_str());
      std::fflush(stdout);
    });
    hostAddresses_ = HostAddresses();
    std::printf("morkvale: hosting on UDP port %u\n", server->Port());
    std::printf("morkvale: %s\n", JoinAtLine(hostAddresses_, server->Port()).c_str());
    std::fflush(stdout);
    netServer_ = std::move(server);
    return true;
  }
  if (play.role == NetRole::Join) {
    auto client = std::make_unique<NetClient>(mailboxes_);
    Hello hello;
    std::snprintf(hello.version, sizeof hello.version, "%s", platform::kVersion);
    std::snprintf(hello.password, sizeof hello.password, "%s", play.password.c_str());
    // The others are shown only a name their readers take; the settings' reader checked it too.
    if (IsPlayerName(config_.name)) std::snprintf(hello.name, sizeof hello.name, "%s", config_.name.c_str());
    hello.dataSum = dataSum_;
    if (!client->Connect(play.host, play.port, hello, error)) return false;
    if (!play.viewsFile.empty()) client->KeepViews(kMostRecordedViewBytes);
    viewsFile_ = play.viewsFile;
    joinedAddress_ = play.host;
    joinedPort_ = play.port;
    netClient_ = std::move(client);
    return true;
  }
  return true;
}

void Game::OpenNetPage(const std::string& message) {
  menuOpen_ = true;
  netPageOpen_ = true;
  if (netServer_) hostAddresses_ = HostAddresses();  // the machine may have moved since
  netPage_.Open(ReadLastAddress());
  netPage_.SetMessage(message);
}

SharedGame Game::Shared() const {
  SharedGame shared;
  if (netServer_) {
    shared.kind = SharedGame::Kind::Hosting;
    shared.port = netServer_->Port();
    shared.hostAddresses = hostAddresses_;
    shared.ownSlot = kClientSlot;
    for (int s = 0; s < kClientSlots; ++s) {
      shared.present[s] = server_.SlotInPlay(s);
      shared.roundTripMs[s] = netServer_->RoundTripMs(s);
      shared.name[s] = netServer_->PlayerName(s);
    }
  }
  if (netClient_) {
    const bool joined = netClient_->GetState() == NetClient::State::Playing;
    shared.kind = joined ? SharedGame::Kind::Joined : SharedGame::Kind::Joining;
    shared.address = joinedAddress_;
    shared.port = joinedPort_;
    shared.ownSlot = netClient_->Slot();
    for (int s = 0; s < kClientSlots && joined; ++s) {
      shared.present[s] = netClient_->LastView().roster[s].present != 0;
      shared.roundTripMs[s] = netClient_->LastView().roster[s].roundTripMs;
      shared.name[s] = netClient_->Names().name[s];
    }
  }
  return shared;
}

// A joined game is over: what its client counted and kept stays, the client goes, and this
// machine's own player plays slot 0 again.
void Game::EndJoin() {
  if (!netClient_) return;
  const std::string drops = netClient_->Counts().drops.Describe();
  if (!drops.empty()) std::fprintf(stderr, "morkvale: from the host, %s\n", drops.c_str());
  keptViews_ += netClient_->KeptViews();
  netClient_.reset();
  joinAnnounced_ = false;
  joiningFromPage_ = false;
  client_.Rejoin(kClientSlot);
}

// The hosted game's count of dropped messages, on the host's log at the end.
void Game::ReportDrops() const {
  if (!netServer_) return;
  const std::string drops = netServer_->Counts().drops.Describe();
  if (drops.empty()) return;
  std::printf("morkvale: %s\n", drops.c_str());
  std::fflush(stdout);
}

void Game::NetPageFrame(const PadRecord& pad, const std::string& typed) {
  if (netClient_ && netClient_->Ended()) {
    netPage_.SetMessage(netClient_->EndReason());
    EndJoin();
  }
  if (netClient_ && netClient_->GetState() == NetClient::State::Playing && joiningFromPage_) {
    // Joined: straight into the shared dungeon. Opened again later, the page shows who plays.
    joiningFromPage_ = false;
    netPageOpen_ = false;
    menuOpen_ = false;
    return;
  }
  const NetPage::Action action = netPage_.Frame(console_, console_.Columns(kScreenWidth), console_.Rows(kScreenHeight),
                                                pad, typed, frames_, Shared());
  std::string error;
  if (action == NetPage::Action::Back) netPageOpen_ = false;
  if (action == NetPage::Action::Host) {
    NetPlay hosting;
    hosting.role = NetRole::Host;
    hosting.port = pageHostPort_;
    if (netClient_) netPage_.SetMessage("already joining a game");
    else if (!netServer_ && !OpenNetwork(hosting, &error)) netPage_.SetMessage(error);
  }
  if (action == NetPage::Action::Join) {
    if (netServer_ || netClient_) {
      netPage_.SetMessage(netServer_ ? "hosting already" : "already joining a game");
      return;
    }
    NetPlay play;
    play.role = NetRole::Join;
    SplitAddress(netPage_.Address(), &play.host, &play.port);
    SaveLastAddress(netPage_.Address());
    joinedFromMenu_ = true;
    joiningFromPage_ = OpenNetwork(play, &error);
    if (!joiningFromPage_) netPage_.SetMessage(error);
  }
}

void Game::ConfigPageFrame(const PadRecord& pad, const std::string& typed) {
  const ConfigPage::Action action = configPage_.Frame(console_, console_.Columns(kScreenWidth),
                                                      console_.Rows(kScreenHeight), pad, typed, frames_);
  if (action == ConfigPage::Action::Back) configPageOpen_ = false;
  if (action != ConfigPage::Action::Save) return;
  if (configPage_.Settings() == config_) {
    configPage_.SetMessage("nothing changed");  // and nothing written
    return;
  }
  std::string reason;
  if (!SaveClientConfig(configPage_.Settings(), &reason)) {
    configPage_.SetMessage("cannot save: " + reason);
    return;
  }
  config_ = configPage_.Settings();
  configPage_.SetMessage("saved (screen: from the next start)");
}

// Without a string table the menu shows the program's own item texts.
void Game::UseBuiltInMenuTexts() {
  for (int k = 0; k < kMenuItems; ++k)
    std::snprintf(strings_.text[k], sizeof strings_.text[k], "%s", kBuiltInMenuItems[k]);
}

void Game::Run() {
  if (!running_) return;
  const bool virtualClock = platform::CurrentOptions().virtualClock;
  do {
    if (netClient_ && virtualClock) netClient_->WaitForView(kReachLimitMs);
    const uint32_t started = platform::Ticks();
    RunFrame();
    Pace(started);
  } while (running_);
  EndJoin();
  ReportDrops();
  WriteRecordedViews();
  SaveRecording();
}

void Game::WriteRecordedViews() {
  if (viewsFile_.empty()) return;
  const std::string& views = keptViews_;
  std::string reason;
  if (!platform::ReplaceFile(viewsFile_, views.data(), views.size(), &reason))
    std::fprintf(stderr, "morkvale: cannot write %s: %s\n", viewsFile_.c_str(), reason.c_str());
}

// On a PC one frame per 16 ms, the handheld's rhythm, through the platform's wait: without it a
// PC draws thousands of frames a second, takes a whole core and strobes the menu's animation.
// The handheld's own build runs unpaced, as it always has.
void Game::Pace(uint32_t started) {
  if constexpr (!platform::IsHandheld()) {
    const uint32_t spent = platform::Ticks() - started;
    if (running_ && spent < kFrameMs) platform::Delay(kFrameMs - spent);
  }
}

void Game::RunFrame() {
  Frame();
  Show();
  ++frames_;
  CountFrame();
}

void Game::Frame() {
  now_ = platform::Ticks();
  pads_.Update();
  const PadRecord& pad = pads_[0];
  const std::string typed = TakeTypedKeys();
  // On a PC, Escape or the window's close button leave through the normal shutdown.
  if (platform::QuitRequested()) running_ = false;
  if (netServer_) netServer_->Service(0);
  if (netClient_) netClient_->Service(0);
  if (pad.button[kSlotStart]) menuOpen_ = true;
  if (menuOpen_) {
    if (!menuShown_) SaveRecording();  // the menu has just opened
    menuShown_ = true;
    if (netServer_) RunDueTurn();  // the friends play on while the host looks at the menu
    if (netPageOpen_) return NetPageFrame(pad, typed);
    if (configPageOpen_) return ConfigPageFrame(pad, typed);
    if (replayPageOpen_) return ReplayPageFrame(pad);
    const MainMenu::Outcome outcome =
        menu_.Frame(console_, console_.Columns(kScreenWidth), console_.Rows(kScreenHeight), pad, MenuRandom(),
                    frames_, platform::Ticks());
    if (outcome == MainMenu::Outcome::Play) menuOpen_ = false;
    if (outcome == MainMenu::Outcome::Multiplayer) OpenNetPage("");
    if (outcome == MainMenu::Outcome::Replays) OpenReplayPage();
    if (outcome == MainMenu::Outcome::Config) {
      configPageOpen_ = true;
      configPage_.Open(config_);
    }
    if (outcome == MainMenu::Outcome::Exit) running_ = false;
    return;
  }
  if (menuShown_) {
    // What the menu drew goes, so that no bar of it stays where the view draws nothing (beside
    // and below a map smaller than the screen).
    console_.Clear();
    menuShown_ = false;
  }
  if (netClient_) return JoinedFrame(pad);
  RunDueTurn();
  if (server_.LocalClients() != 0) client_.Frame(pad, console_, kScreenWidth, kScreenHeight);
  else overview_.Frame(server_, tiles_, pad.direction, console_, kScreenWidth, kScreenHeight);
}

void Game::RunDueTurn() {
  if (now_ - lastTurn_ <= kTurnGapMs) return;
  lastTurn_ = now_;
  server_.RunTurn();
  if (!netServer_) return;
  netServer_->SendViews();
  netServer_->Flush();
}

// A joined game: the host's turns arrive in the slot's mailbox; this machine only draws and sends.
void Game::JoinedFrame(const PadRecord& pad) {
  if (netClient_->Ended()) {
    const std::string reason = netClient_->EndReason();
    // From the command line the reason is also a line of its own; a join that never got in ends
    // the program there, with status 1.
    if (!joinedFromMenu_) std::fprintf(stderr, "morkvale: %s\n", reason.c_str());
    if (!joinedFromMenu_ && netClient_->Slot() < 0) {
      exitStatus_ = 1;
      running_ = false;
      return;
    }
    // Back to the page with the reason; the game on this machine goes on.
    EndJoin();
    console_.Clear();
    OpenNetPage(reason);
    return;
  }
  if (netClient_->GetState() != NetClient::State::Playing) {
    console_.Clear();
    console_.Write(0, 0, "joining...", kStatusColor);
    return;
  }
  if (!joinAnnounced_ && !joinedFromMenu_) {
    // From the command line, as the host says where it hosts: the join is done.
    std::printf("morkvale: joined %s:%u as slot %d\n", joinedAddress_.c_str(), joinedPort_, netClient_->Slot());
    std::fflush(stdout);
  }
  joinAnnounced_ = true;
  if (client_.Slot() != netClient_->Slot()) client_.Rejoin(netClient_->Slot());
  client_.Frame(pad, console_, kScreenWidth, kScreenHeight);
  netClient_->SendMove(MoveCodeOf(pad));
}

void Game::Show() {
  console_.Render(display_.Frame(), kScreenWidth, kScreenHeight, now_);
  display_.Show();
}

void Game::CountFrame() {
  ++framesThisSecond_;
  const uint32_t tick = platform::Ticks();
  if (tick - secondStarted_ > kFrameRateInterval) {
    secondStarted_ = tick;
    framesPerSecond_ = framesThisSecond_;
    framesThisSecond_ = 0;
  }
}

bool Game::ShutDown() {
  platform::Quit();
  // The handheld's menu program replaces this process; on a PC there is none to start.
  return !platform::StartConsoleMenu();
}

}  // namespace morkvale
