// The game as main owns it: start-up in order, the frame loop, shutdown.
//
// Every piece of the game's state is a member of Game (or of the parts it owns) and is passed by
// reference; the library holds no writable program-wide data of its own. The one writable object
// `objdump -t -C` lists for it is DW.ref.__gxx_personality_v0, the compiler's reference to the
// C++ runtime's exception-handling routine, emitted into every C++ object file.
#include "morkvale/main_loop.h"

#include <cstdio>

#include "morkvale/handheld.h"
#include "platform/platform.h"
#include "platform/version.h"

namespace morkvale {

namespace {
constexpr uint32_t kFrameRateInterval = 1000;
constexpr int kClientSlot = 0;
}

Game::Game()
    : server_(tiles_, random_, mailboxes_), client_(kClientSlot, tiles_, mailboxes_), menu_(strings_) {}

bool Game::Start() {
  ReadClientConfig(kClientConfigFile, config_);  // a missing file changes nothing
  TuneMemoryController();
  if (!display_.Open()) return false;
  pads_.Open();
  bool ok = true;
  auto require = [&ok](bool read, const char* file) {
    if (read) return;
    std::fprintf(stderr, "morkvale: cannot read %s\n", file);
    ok = false;
  };
  require(console_.GetFont().Load(kFontFile), kFontFile);
  const bool paletteRead = ReadPalette(kPaletteFile, palette_);
  if (paletteRead) display_.SetPalette(palette_);
  require(paletteRead, kPaletteFile);
  require(ReadTiles(kTilesFile, tiles_), kTilesFile);
  if (!ReadStrings(kStringsFile, strings_)) UseBuiltInMenuTexts();
  display_.Show();
  LevelMap level;
  const bool mapRead = ReadLevelMap(kMapFile, level);
  server_.SetLevel(level);
  server_.Populate();
  dataSum_ = DataSum(tiles_, level);
  require(mapRead, kMapFile);
  return ok;
}

bool Game::StartNetwork(const NetPlay& play) {
  std::string error;
  if (play.role == NetRole::Host) {
    netServer_ = std::make_unique<NetServer>(server_, mailboxes_);
    NetServerSettings settings;
    settings.port = play.port;
    settings.password = play.password;
    settings.firstSlot = kClientSlot + 1;
    settings.dataSum = dataSum_;
    settings.version = platform::kVersion;
    if (netServer_->Open(settings, &error)) {
      netServer_->SetLog([](const std::string& line) {
        std::printf("morkvale: %s\n", line.c_str());
        std::fflush(stdout);
      });
      std::printf("morkvale: hosting on UDP port %u\n", netServer_->Port());
      std::fflush(stdout);
      return true;
    }
  }
  if (play.role == NetRole::Join) {
    netClient_ = std::make_unique<NetClient>(mailboxes_);
    Hello hello;
    std::snprintf(hello.version, sizeof hello.version, "%s", platform::kVersion);
    std::snprintf(hello.password, sizeof hello.password, "%s", play.password.c_str());
    hello.dataSum = dataSum_;
    if (netClient_->Connect(play.host, play.port, hello, &error)) return true;
  }
  if (play.role == NetRole::Alone) return true;
  std::fprintf(stderr, "morkvale: %s\n", error.empty() ? "no network play" : error.c_str());
  return false;
}

// Without a string table the menu shows the program's own item texts.
void Game::UseBuiltInMenuTexts() {
  for (int k = 0; k < kMenuItems; ++k)
    std::snprintf(strings_.text[k], sizeof strings_.text[k], "%s", kBuiltInMenuItems[k]);
}

void Game::Run() {
  if (!running_) return;
  do {
    const uint32_t started = platform::Ticks();
    RunFrame();
    Pace(started);
  } while (running_);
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
  // On a PC, Escape or the window's close button leave through the normal shutdown.
  if (platform::QuitRequested()) running_ = false;
  if (netServer_) netServer_->Service(0);
  if (netClient_) netClient_->Service(0);
  if (pad.button[kSlotStart]) menuOpen_ = true;
  if (menuOpen_) {
    menuShown_ = true;
    if (netServer_) RunDueTurn();  // the friends play on while the host looks at the menu
    const MainMenu::Outcome outcome =
        menu_.Frame(console_, console_.Columns(kScreenWidth), console_.Rows(kScreenHeight), pad, MenuRandom(),
                    frames_, platform::Ticks());
    if (outcome == MainMenu::Outcome::Play) menuOpen_ = false;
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
    std::fprintf(stderr, "morkvale: %s\n", netClient_->EndReason().c_str());
    exitStatus_ = 1;
    running_ = false;
    return;
  }
  if (netClient_->GetState() != NetClient::State::Playing) {
    console_.Clear();
    console_.Write(0, 0, "joining...", kStatusColor);
    return;
  }
  if (client_.Slot() != netClient_->Slot()) client_.Rejoin(netClient_->Slot());
  client_.Frame(pad, console_, kScreenWidth, kScreenHeight);
  netClient_->SendMove();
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
