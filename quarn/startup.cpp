// The program's entry: start-up in its fixed order, the screen loop, and the shutdown.
#include "quarn/startup.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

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

bool StartUp(QuarnGame& game, int argc, char** argv) {
  game.videoFlags = WantsFullscreen(argc, argv) ? SDL_FULLSCREEN : 0;

  game.catalog.ScanPacks();
  // One load of one pack, however many "lang=" lines the file has.
  game.catalog.LoadPack(StartingPack(game.catalog));
  game.wallSetCount = CountWallSets();
  if (game.wallSetCount == 0) {
    // Desktop convenience: say why the maze will have no walls to see.
    std::fprintf(stderr, "quarn: no wall set (%s) found; walls will not be drawn\n", WallSetFile(1).c_str());
  }

  game.recordsTable = DefaultRecordsTable();
  LoadRecords(game.recordsTable);

  if (!platform::Start(platform::Sound::Required)) return false;
  game.screen = platform::SetVideoMode(kScreenWidth, kScreenHeight, kScreenBpp, game.videoFlags);
  if (!game.screen) {
    platform::Quit();
    return false;
  }
  game.joystick = platform::OpenPad(0);
  if (!game.joystick) {
    platform::Quit();
    return false;
  }
  SDL_ShowCursor(SDL_DISABLE);

  // A failure to open the audio device leaves the game silent, nothing more.
  Mix_OpenAudio(kAudioRate, AUDIO_S16LSB, kAudioChannels, kAudioChunk);
  Mix_Volume(-1, game.volume);

  TTF_Init();
  game.font = TTF_OpenFont(kFontFile, kFontPoints);

  LoadGraphics(game);
  LoadSounds(game);

  std::srand(static_cast<unsigned>(std::time(nullptr)));
  game.screenState = Intro;
  StartIntro(game);
  return true;
}

int ShutDown(QuarnGame& game) {
  SDL_FillRect(game.screen, nullptr, 0);
  platform::Flip(game.screen);
  if (platform::PadOpened(0)) platform::ClosePad(game.joystick);
  game.joystick = nullptr;

  FreeSounds(game);
  Mix_CloseAudio();
  FreeGraphics(game);
  if (game.font) TTF_CloseFont(game.font);
  game.font = nullptr;
  TTF_Quit();
  platform::Quit();
  game.screen = nullptr;

  WriteConfig(game.catalog);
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
  if (!StartUp(*game, argc, argv)) {
    if (platform::IsHandheld()) return 0;  // the console's own way: nothing shown
    std::fprintf(stderr, "quarn: cannot start: %s\n", SDL_GetError());
    return 1;
  }
  RunMainLoop(*game);
  return ShutDown(*game);
}

}  // namespace quarn
