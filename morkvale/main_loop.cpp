// The game as main owns it: start-up in order, the frame loop, shutdown.
//
// Every piece of the game's state is a member of Game (or of the parts it owns) and is passed by
// reference; the library holds no writable program-wide data of its own. The one writable object
// `objdump -t -C` lists for it is DW.ref.__gxx_personality_v0, the compiler's reference to the
// C++ runtime's exception-handling routine, emitted into every C++ object file.
#include "morkvale/main_loop.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "morkvale/handheld.h"
#include "platform/platform.h"

namespace morkvale {

namespace {
constexpr uint32_t kFrameRateInterval = 1000;
constexpr int kClientSlot = 0;
}

Game::Game()
    : server_(tiles_, random_, mailboxes_), client_(kClientSlot, tiles_, mailboxes_), menu_(strings_) {}

bool Game::Start() {
  ReadClientConfig(kClientConfigFile, config_);  // a file that cannot be read changes nothing
  TuneMemoryController();
  if (!display_.Open()) return false;
  pads_.Open();
  bool ok = true;
  auto require = [&ok](bool read, const char* file, const std::string& reason) {
    if (read) return;
    std::fprintf(stderr, "morkvale: cannot read %s%s%s\n", file, reason.empty() ? "" : ": ", reason.c_str());
    ok = false;
  };
  std::string reason;
  require(console_.GetFont().Load(kFontFile, &reason), kFontFile, reason);
  const bool paletteRead = ReadPalette(kPaletteFile, palette_, &reason);
  if (paletteRead) display_.SetPalette(palette_);
  require(paletteRead, kPaletteFile, reason);
  const bool tilesRead = ReadTiles(kTilesFile, tiles_, &reason);
  require(tilesRead, kTilesFile, reason);
  // Only a missing string table gives the built-in texts; one that is there but unreadable is named.
  if (!ReadStrings(kStringsFile, strings_, &reason)) {
    if (reason == std::strerror(ENOENT)) UseBuiltInMenuTexts();
    else require(false, kStringsFile, reason);
  }
  display_.Show();
  LevelMap level;
  bool mapRead = ReadLevelMap(kMapFile, level, &reason);
  if (mapRead && tilesRead) {
    reason = LevelProblem(level, tiles_, StartX(0), StartY(0));
    mapRead = reason.empty();
  }
  server_.SetLevel(level);
  server_.Populate();
  require(mapRead, kMapFile, reason);
  return ok;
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
  if (pad.button[kSlotStart]) menuOpen_ = true;
  if (menuOpen_) {
    menuShown_ = true;
    const MainMenu::Outcome outcome =
        menu_.Frame(console_, console_.Columns(kScreenWidth), console_.Rows(kScreenHeight), pad, random_,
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
  if (now_ - lastTurn_ > kTurnGapMs) {
    lastTurn_ = now_;
    server_.RunTurn();
  }
  if (server_.LocalClients() != 0) client_.Frame(pad, console_, kScreenWidth, kScreenHeight);
  else overview_.Frame(server_, tiles_, pad.direction, console_, kScreenWidth, kScreenHeight);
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
