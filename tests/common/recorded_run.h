// Record-and-replay round trips: a run is recorded while an input script drives it on a clock
// whose frames take uneven times, then replayed from its file; every shown frame is fingerprinted
// in both, so a test compares the two runs frame for frame.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/recording.h"

namespace test_kit {

// A frame's visible pixels and, for an 8-bit frame, its palette.
uint64_t FrameFingerprint(SDL_Surface* surface);

class RecordedRun {
 public:
  // `options`: the headless options the game runs with; the recording goes to `path`; the
  // recorded run's random seed is `seed`.
  RecordedRun(platform::Options options, platform::RunIdentity identity, std::string path, unsigned seed = kSeed);
  static constexpr unsigned kSeed = 20061211;

  // Called after every shown frame of both runs with its number, before the next one: a test may
  // change the game there the same way in both.
  void AtEveryFrame(std::function<void(int)> step) { atFrame_ = std::move(step); }

  // Runs `play` recording it, following `script`, with an uneven time added after each frame;
  // the fingerprints of the frames shown.
  std::vector<uint64_t> Record(const std::string& script, const std::function<void()>& play);
  // Runs `play` replaying the recording; the fingerprints of the frames shown.
  std::vector<uint64_t> Replay(const std::function<void()>& play);
  const std::string& path() const { return path_; }

 private:
  std::vector<uint64_t> RunWith(platform::Options options, bool uneven, const std::function<void()>& play);

  platform::Options options_;
  platform::RunIdentity identity_;
  std::string path_;
  unsigned seed_;
  std::function<void(int)> atFrame_;
};

}  // namespace test_kit
