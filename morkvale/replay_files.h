// The player's recordings: one turn log per game played, in the replays directory among the
// player's files, named by the game's start (UTC) so that names sort oldest first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "morkvale/turn_log.h"

namespace morkvale {

constexpr int kKeptRecordings = 50;  // the newest kept; older ones are deleted
constexpr const char kReplaysDirectoryName[] = "replays";

// $XDG_DATA_HOME/morkvale/replays for an installed game, the data directory's replays/ otherwise.
std::string ReplaysDirectory();
// "replay-YYYYMMDD-HHMMSS-NN.mvr": the start in UTC and a number that tells apart games started
// in the same second.
std::string RecordingName(int64_t startTime, int number);
// Whether `name` is named as RecordingName names (only such files are listed or deleted).
bool IsRecordingName(const std::string& name);

struct RecordingEntry {
  std::string name;  // within the directory
  bool damaged = false;
  std::string reason;  // why it is damaged
  TurnLogHeader header;
  uint32_t turns = 0;
  int players = 0;  // the most in play at once
};
// Every recording of `dir`, newest first; each read whole and checked.
std::vector<RecordingEntry> ListRecordings(const std::string& dir);
// Deletes the oldest recordings of `dir` beyond the newest `kept`.
void KeepNewestRecordings(const std::string& dir, int kept);

// Writes `log` into `dir` (made where missing), replacing the file whole. `name` is the file's
// name once chosen; "" the first time, when a free name is taken and the directory is pruned to
// the newest kKeptRecordings. False, with `reason`, when it cannot be written.
bool WriteRecording(const std::string& dir, const TurnLog& log, std::string* name, std::string* reason);

}  // namespace morkvale
