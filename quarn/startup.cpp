// The program's entry: start-up in its fixed order, the screen loop, and the shutdown.
#include "quarn/startup.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "quarn/command_line.h"
#include "quarn/config.h"
#include "quarn/game.h"
#include "quarn/intro.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/level_setup.h"
#include "quarn/pictures.h"

namespace quarn {

namespace {

constexpr size_t kMostFontBytes = 16 * 1024 * 1024;

// The files the game writes: a kill during an earlier save may have left a temporary file.
void RemoveLeftovers() {
  for (const char* file : {kRecordsFile, kConfigFile}) platform::RemoveLeftovers(platform::WritePath(file));
}

void ReadRecordsTable(Records& records) {
  records.table = DefaultRecordsTable();
  const RecordsRead read = LoadRecords(records.table);
  if (read.outcome == RecordsRead::Unreadable) {
    std::fprintf(stderr, "quarn: cannot read %s: %s\n", kRecordsFile, read.reason.c_str());
  } else if (read.outcome == RecordsRead::Damaged) {
    // Kept for its owner to look at; the table starts afresh and the next save writes a good one.
    const std::string kept = KeepDamagedRecordsAside();
    std::fprintf(stderr, "quarn: cannot read %s: %s; %s, the table starts empty\n", kRecordsFile, read.reason.c_str(),
                 kept.empty() ? "left as it is" : ("kept as " + kept).c_str());
  }
}

// The packs and the one to start with, those that cannot be read named on standard error; false,
// with the reason in `why`, when no pack has texts.
bool ReadLanguagePacks(LanguageCatalog& catalog, std::string& why) {
  catalog.ScanPacks();
  std::string configProblem;
  // One load of one pack, however many "lang=" lines the file has.
  catalog.LoadPack(StartingPack(catalog, &configProblem));
  if (!configProblem.empty()) std::fprintf(stderr, "quarn: cannot read %s: %s\n", kConfigFile, configProblem.c_str());
  PrintPackProblems(catalog);
  if (catalog.HasTexts()) return true;
  why = catalog.PackCount() == 0 ? "lang: no language pack"
                                 : catalog.PackPath(catalog.CurrentPack()) + ": no readable language pack";
  return false;
}

}  // namespace

// Everything opened so far, closed again after a start that cannot go on.
void Game::CloseStarted() {
  FreeSounds(sounds_);
  Mix_CloseAudio();
  FreeGraphics(pictures_, walls_);
  if (display_.font) TTF_CloseFont(display_.font);
  display_.font = nullptr;
  TTF_Quit();
  platform::Quit();
  display_.screen = nullptr;
}

bool OpenFont(Display& display, std::string* problem) {
  std::string reason;
  if (!platform::ReadSmallFile(kFontFile, kMostFontBytes, &display.fontBytes, &reason)) {
    *problem = std::string(kFontFile) + ": " + reason;
    return false;
  }
  if (!FontDrawsSafely(display.fontBytes, &reason)) {
    *problem = std::string(kFontFile) + ": " + reason;
    return false;
  }
  if (platform::IsBrowser()) {
    // The browser's text is drawn by the platform from the font file itself.
    display.font = TTF_OpenFont(kFontFile, kFontPoints);
  } else {
    SDL_RWops* rw = SDL_RWFromConstMem(display.fontBytes.data(), static_cast<int>(display.fontBytes.size()));
    display.font = rw ? TTF_OpenFontRW(rw, 1, kFontPoints) : nullptr;
  }
  if (!display.font) *problem = std::string(kFontFile) + ": " + TTF_GetError();
  return display.font != nullptr;
}

bool Game::Start(int argc, char** argv, std::string* problem) {
  std::string ignored;
  std::string& why = problem ? *problem : ignored;
  why.clear();
  display_.videoFlags = WantsFullscreen(argc, argv) ? SDL_FULLSCREEN : 0;
  RemoveLeftovers();

  if (!ReadLanguagePacks(catalog_, why)) return false;
  walls_.count = CountWallSets();
  if (walls_.count == 0) {
    // Desktop convenience: say why the maze will have no walls to see.
    std::fprintf(stderr, "quarn: no wall set (%s) found; walls will not be drawn\n", WallSetFile(1).c_str());
  }

  ReadRecordsTable(records_);

  if (!platform::Start(platform::Sound::Required)) return false;
  display_.screen = platform::SetVideoMode(kScreenWidth, kScreenHeight, kScreenBpp, display_.videoFlags);
  if (!display_.screen) {
    platform::Quit();
    return false;
  }
  display_.joystick = platform::OpenPad(0);
  if (!display_.joystick) {
    platform::Quit();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);

  // A failure to open the audio device leaves the game silent, nothing more.
  Mix_OpenAudio(kAudioRate, AUDIO_S16LSB, kAudioChannels, kAudioChunk);
  Mix_Volume(-1, volume_);

  TTF_Init();
  // Without its font, pictures or sounds the game cannot be played: the start ends naming the file.
  if (!OpenFont(display_, &why) || !(why = LoadGraphics(pictures_, display_.screen)).empty() ||
      !(why = LoadSounds(sounds_)).empty()) {
    CloseStarted();
    return false;
  }

  // "-seed S" makes a game repeatable (the browser's pages are compared with the PC's this way);
  // the run's own seed is still taken, so that a recording keeps one.
  const DumpRequest asked = ParseDumpRequest(argc, argv);
  const unsigned runSeed = platform::RunSeed();
  random_.Seed(asked.seeded ? asked.seed : runSeed);
  screen_ = Intro;
  StartIntro(intro_);
  return true;
}

int Game::ShutDown() {
  SDL_FillRect(display_.screen, nullptr, 0);
  platform::Flip(display_.screen);
  if (platform::PadOpened(0)) platform::ClosePad(display_.joystick);
  display_.joystick = nullptr;

  CloseStarted();

  std::string reason;
  if (!WriteConfig(catalog_, &reason))
    std::fprintf(stderr, "quarn: cannot write %s: %s\n", kConfigFile, reason.c_str());
  if (platform::StartConsoleMenu()) return 1;  // the console's menu program could not start
  return 0;
}

int RunQuarn(int argc, char** argv) {
  const DumpRequest dump = ParseDumpRequest(argc, argv);
  if (dump.requested && !dump.valid) {
    std::fprintf(stderr, "usage: quarn -dumplevels K [-seed S]\n");
    return 2;
  }
  // The game is large (grids of 100 x 100 cells): it lives on the heap, owned here.
  auto game = std::make_unique<Game>();
  if (dump.requested) {
    game->DumpLevels(dump.levels, dump.seed, stdout);
    return 0;
  }
  std::string problem;
  if (!game->Start(argc, argv, &problem)) {
    if (!problem.empty()) {
      std::fprintf(stderr, "quarn: cannot read %s\n", problem.c_str());
      return 1;
    }
    if (platform::IsHandheld()) return 0;  // the console's own way: nothing shown
    std::fprintf(stderr, "quarn: cannot start: %s\n", SDL_GetError());
    return 1;
  }
  game->Run();
  return game->ShutDown();
}

}  // namespace quarn
