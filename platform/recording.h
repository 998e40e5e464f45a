// Recorded runs: "-record FILE" keeps what the game saw of the clock and the input, frame by frame,
// with the run's random seed; "-replay FILE" plays it back on those readings and that input, so
// that the game shows the same frames, and ends where the recording ended ("-continue": goes on
// live from there). The file's bytes: recording_format.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"  // RunSeed

namespace platform {

// What a recording must agree with to be replayed.
struct RunIdentity {
  std::string game;                      // "quarn"
  uint64_t dataHash = 0;                 // HashDataFiles of the game's data directory
  std::vector<std::string> playOptions;  // the game's own words of the command line
};

// A fingerprint of `files` (paths inside `dir`; a directory stands for every file in it), their
// names, sizes and bytes, independent of the machine.
uint64_t HashDataFiles(const std::string& dir, const std::vector<std::string>& files);

// Starts what the configured options ask for: recording into Options::recordPath, replaying
// Options::replayPath. Call after Configure and before the game draws. Returns "" or, when the
// recording to replay cannot be used, the line saying why ("quarn: cannot replay run.rec: it is
// a recording of brenvik"); nothing is replayed then.
std::string StartRecordedRun(const RunIdentity& identity);

// Writes the recording (once, replacing the file whole) and ends the replay; Quit calls it.
void FinishRecordedRun();

}  // namespace platform
