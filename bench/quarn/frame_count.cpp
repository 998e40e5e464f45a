// Runs the game's own screen loop on the play screen of an N = 99 level for K frames, the player
// walking a fixed round, for instruction counts of the whole frame under callgrind (callgrind.sh
// counts Game::Run and takes away platform::Flip, the PC window's scaling).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/quarn/scene_setup.h"
#include "platform/testing.h"
#include "quarn/main_loop.h"

namespace {

// The stick held in turn right, down, left and up, each for a while: the player walks where the
// maze lets him and stands where it does not.
std::vector<platform::ScriptStep> WalkingRound(int frames) {
  constexpr int kHold = 40;
  constexpr int kRound[] = {platform::kRight, platform::kDown, platform::kLeft, platform::kUp};
  std::vector<platform::ScriptStep> steps;
  for (int start = 0, k = 0; start < frames; start += kHold, k = (k + 1) % 4) {
    platform::ScriptStep down;
    down.at = static_cast<Uint32>(start);
    down.code = kRound[k];
    platform::ScriptStep up = down;
    up.at = static_cast<Uint32>(start + kHold);
    up.down = false;
    steps.push_back(down);
    steps.push_back(up);
  }
  return steps;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 200;
  auto owned = std::make_unique<quarn::Game>();
  quarn::Game& game = *owned;
  if (frames <= 0 || !quarn_bench::OpenLargestLevel(game)) {
    std::fprintf(stderr, "usage: quarn_frame_count FRAMES (needs the game's data directory)\n");
    return 1;
  }
  quarn_bench::StandNearMiddle(game);
  game.SetScreen(quarn::Play);
  platform::AddScript(WalkingRound(frames));
  platform::SetFrameHook([frames](SDL_Surface*, int frame) {
    if (frame >= frames) platform::RequestQuit();
  });
  game.Run();
  const bool playing = game.Screen() == quarn::Play;
  std::printf("%d play frames, still playing: %s\n", platform::FramesShown(), playing ? "yes" : "no");
  quarn_bench::CloseLevel(game);
  return playing ? 0 : 1;
}
