#include "tests/common/recorded_run.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/common/frame_hash.h"

namespace test_kit {
namespace {

// Extra milliseconds after each shown frame, in turn: frames that are late by different amounts,
// as on a busy machine, so that the readings a recording keeps are not a fixed step.
constexpr Uint32 kUnevenMs[] = {3, 17, 0, 9, 24, 1, 12};

}  // namespace

uint64_t FrameFingerprint(SDL_Surface* surface) {
  uint64_t hash = HashSurface(surface);
  const SDL_Palette* palette = surface->format->palette;
  for (int i = 0; palette && i < palette->ncolors; ++i) {
    const uint8_t rgb[3] = {palette->colors[i].r, palette->colors[i].g, palette->colors[i].b};
    hash = HashBytes(hash, rgb, sizeof rgb);
  }
  return hash;
}

RecordedRun::RecordedRun(platform::Options options, platform::RunIdentity identity, std::string path, unsigned seed)
    : options_(std::move(options)), identity_(std::move(identity)), path_(std::move(path)), seed_(seed) {}

std::vector<uint64_t> RecordedRun::RunWith(platform::Options options, bool uneven, const std::function<void()>& play) {
  std::vector<uint64_t> frames;
  platform::Configure(options);
  const std::string refused = platform::StartRecordedRun(identity_);
  EXPECT_EQ(refused, "");
  if (!refused.empty()) return frames;
  platform::SetFrameHook([&](SDL_Surface* surface, int frame) {
    frames.push_back(FrameFingerprint(surface));
    if (uneven) platform::AdvanceClock(kUnevenMs[frame % (sizeof kUnevenMs / sizeof kUnevenMs[0])]);
    if (atFrame_) atFrame_(frame);
  });
  play();
  platform::SetFrameHook(nullptr);
  platform::FinishRecordedRun();  // a run that ended without the platform's Quit
  return frames;
}

std::vector<uint64_t> RecordedRun::Record(const std::string& script, const std::function<void()>& play) {
  platform::Options options = options_;
  options.recordPath = path_;
  std::vector<platform::ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(platform::ParseScript(script, &steps, &error)) << error;
  // The script is added once the run is configured (Configure forgets any script).
  return RunWith(options, true, [&] {
    platform::AddScript(steps);
    platform::SetRunSeed(seed_);
    play();
  });
}

std::vector<uint64_t> RecordedRun::Replay(const std::function<void()>& play) {
  platform::Options options = options_;
  options.replayPath = path_;
  return RunWith(options, false, play);
}

}  // namespace test_kit
