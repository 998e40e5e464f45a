// The program's entry: start-up in its fixed order, the screen loop, and the shutdown.
#include "quarn/startup.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "quarn/command_line.h"
#include "quarn/config.h"
#include "quarn/intro.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/level_dump.h"
#include "quarn/level_setup.h"
#include "quarn/main_loop.h"
#include "quarn/pictures.h"
#include "quarn/quarn_game.h"

namespace quarn {

namespace {

constexpr size_t kMostFontBytes = 16 * 1024 * 1024;

// The files the game writes: a kill during an earlier save may have left a temporary file.
void RemoveLeftovers() {
  for (const char* file : {kRecordsFile, kConfigFile}) platform::RemoveLeftovers(platform::WritePath(file));
}

void ReadRecordsTable(QuarnGame& game) {
  game.records.table = DefaultRecordsTable();
  const RecordsRead read = LoadRecords(game.records.table);
  if (read.outcome == RecordsRead::Unreadable) {
    std::fprintf(stderr, "quarn: cannot read %s: %s\n", kRecordsFile, read.reason.c_str());
  } else if (read.outcome == RecordsRead::Damaged) {
    // Kept for its owner to look at; the table starts afresh and the next save writes a good one.
    const bool kept = KeepDamagedRecordsAside();
    std::fprintf(stderr, "quarn: cannot read %s: %s; %s, the table starts empty\n", kRecordsFile, read.reason.c_str(),
                 kept ? "kept as records.dat.damaged" : "left as it is");
  }
}

// Everything opened so far, closed again after a start that cannot go on.
void CloseStarted(QuarnGame& game) {
  FreeSounds(game.sounds);
  Mix_CloseAudio();
  FreeGraphics(game.pictures, game.walls);
  if (game.display.font) TTF_CloseFont(game.display.font);
  game.display.font = nullptr;
  TTF_Quit();
  platform::Quit();
  game.display.screen = nullptr;
}

}  // namespace

bool OpenFont(QuarnGame& game, std::string* problem) {
  std::string reason;
  if (!platform::ReadSmallFile(kFontFile, kMostFontBytes, &game.display.fontBytes, &reason)) {
    *problem = std::string(kFontFile) + ": " + reason;
    return false;
  }
  if (!FontDrawsSafely(game.display.fontBytes, &reason)) {
    *problem = std::string(kFontFile) + ": " + reason;
    return false;
  }
  if (platform::IsBrowser()) {
    // The browser's text is drawn by the platform from the font file itself.
    game.display.font = TTF_OpenFont(kFontFile, kFontPoints);
  } else {
    SDL_RWops* rw = SDL_RWFromConstMem(game.display.fontBytes.data(), static_cast<int>(game.display.fontBytes.size()));
    game.display.font = rw ? TTF_OpenFontRW(rw, 1, kFontPoints) : nullptr;
  }
  if (!game.display.font) *problem = std::string(kFontFile) + ": " + TTF_GetError();
  return game.display.font != nullptr;
}

bool StartUp(QuarnGame& game, int argc, char** argv, std::string* problem) {
  std::string ignored;
  std::string& why = problem ? *problem : ignored;
  why.clear();
  game.display.videoFlags = WantsFullscreen(argc, argv) ? SDL_FULLSCREEN : 0;
  RemoveLeftovers();

  game.catalog.ScanPacks();
  std::string configProblem;
  // One load of one pack, however many "lang=" lines the file has.
  game.catalog.LoadPack(StartingPack(game.catalog, &configProblem));
  if (!configProblem.empty()) std::fprintf(stderr, "quarn: cannot read %s: %s\n", kConfigFile, configProblem.c_str());
  PrintPackProblems(game.catalog);
  if (!game.catalog.HasTexts()) {
    why = game.catalog.PackCount() == 0
              ? "lang: no language pack"
              : game.catalog.PackPath(game.catalog.CurrentPack()) + ": no readable language pack";
    return false;
  }
  game.walls.count = CountWallSets();
  if (game.walls.count == 0) {
    // Desktop convenience: say why the maze will have no walls to see.
    std::fprintf(stderr, "quarn: no wall set (%s) found; walls will not be drawn\n", WallSetFile(1).c_str());
  }

  ReadRecordsTable(game);

  if (!platform::Start(platform::Sound::Required)) return false;
  game.display.screen = platform::SetVideoMode(kScreenWidth, kScreenHeight, kScreenBpp, game.display.videoFlags);
  if (!game.display.screen) {
    platform::Quit();
    return false;
  }
  game.display.joystick = platform::OpenPad(0);
  if (!game.display.joystick) {
    platform::Quit();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);

  // A failure to open the audio device leaves the game silent, nothing more.
  Mix_OpenAudio(kAudioRate, AUDIO_S16LSB, kAudioChannels, kAudioChunk);
  Mix_Volume(-1, game.volume);

  TTF_Init();
  // Without its font, pictures or sounds the game cannot be played: the start ends naming the file.
  if (!OpenFont(game, &why) || !(why = LoadGraphics(game.pictures, game.display.screen)).empty() ||
      !(why = LoadSounds(game.sounds)).empty()) {
    CloseStarted(game);
    return false;
  }

  // "-seed S" makes a game repeatable (the browser's pages are compared with the PC's this way).
  const DumpRequest asked = ParseDumpRequest(argc, argv);
  game.random.Seed(asked.seeded ? asked.seed : static_cast<unsigned>(std::time(nullptr)));
  game.screenState = Intro;
  StartIntro(game);
  return true;
}

int ShutDown(QuarnGame& game) {
  SDL_FillRect(game.display.screen, nullptr, 0);
  platform::Flip(game.display.screen);
  if (platform::PadOpened(0)) platform::ClosePad(game.display.joystick);
  game.display.joystick = nullptr;

  CloseStarted(game);

  std::string reason;
  if (!WriteConfig(game.catalog, &reason))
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
  auto game = std::make_unique<QuarnGame>();
  if (dump.requested) {
    RunLevelDump(*game, dump.levels, dump.seed, stdout);
    return 0;
  }
  std::string problem;
  if (!StartUp(*game, argc, argv, &problem)) {
    if (!problem.empty()) {
      std::fprintf(stderr, "quarn: cannot read %s\n", problem.c_str());
      return 1;
    }
    if (platform::IsHandheld()) return 0;  // the console's own way: nothing shown
    std::fprintf(stderr, "quarn: cannot start: %s\n", SDL_GetError());
    return 1;
  }
  RunMainLoop(*game);
  return ShutDown(*game);
}

}  // namespace quarn
