// Starting and stopping SDL for the games.
#include <cstdio>

#include "platform/internal.h"
#include "platform/recording.h"

namespace platform {

namespace {
constexpr Uint32 kWithSound = SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;
constexpr Uint32 kWithoutSound = SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;

// How long the run was, for soak runs that count frames and virtual time over many runs.
void WriteStats(const detail::State& s) {
  if (s.options.statsPath.empty()) return;
  std::FILE* file = std::fopen(s.options.statsPath.c_str(), "w");
  if (file == nullptr) return;
  std::fprintf(file, "frames %d\nvirtual_ms %u\n", s.frames, static_cast<unsigned>(s.virtualNow));
  std::fclose(file);
}

}  // namespace

bool Start(Sound sound) {
  if (SDL_Init(kWithSound) == 0) return true;
  if (sound == Sound::Required) return false;
  return SDL_Init(kWithoutSound) == 0;
}

void Quit() {
  FinishRecordedRun();
  WriteStats(detail::S());
  detail::CloseDisplay();
  detail::ClosePads();
  SDL_Quit();
}

}  // namespace platform
