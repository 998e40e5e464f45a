// The replays directory: naming, listing, pruning and writing the turn logs.
#include "morkvale/replay_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/file_replace.h"
#include "platform/paths.h"

namespace morkvale {

namespace {

// Stores each game's turn log under a name that carries its start time in fixed-width UTC fields,
// so plain string order is also age order. Listing and pruning both take their names from
// RecordingNames, which sorts them oldest first and drops whatever IsRecordingName rejects.
// WriteRecording chooses a name on a game's first write and hands it back through `name`; passing
// that name in again replaces the same file, with no new search and no pruning.
constexpr char kPrefix[] = "replay-";
constexpr char kSuffix[] = ".mvr";
constexpr int kNumbersPerSecond = 100;
// "YYYYMMDD-HHMMSS-NN": which characters are digits.
constexpr char kStampShape[] = "dddddddd-dddddd-dd";

std::vector<std::string> RecordingNames(const std::string& dir) {
  std::vector<std::string> names;
  DIR* listing = opendir(dir.c_str());
  if (!listing) return names;
  while (const dirent* entry = readdir(listing)) {
    if (IsRecordingName(entry->d_name)) names.push_back(entry->d_name);
  }
  closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string ReplaysDirectory() { return platform::WritePath(kReplaysDirectoryName); }

std::string RecordingName(int64_t startTime, int number) {
  const time_t seconds = static_cast<time_t>(startTime);
  std::tm utc{};
  // A time that cannot be converted falls back to a zeroed tm, which still gives a well-formed
  // name: "replay-19000100-000000-NN.mvr".
  if (!gmtime_r(&seconds, &utc)) utc = std::tm{};
  char name[64];
  // The remainders hold the year to four digits and the number to two, since IsRecordingName
  // accepts one exact length; number 100 would come out as 00.
  std::snprintf(name, sizeof name, "%s%04d%02d%02d-%02d%02d%02d-%02d%s", kPrefix, (utc.tm_year + 1900) % 10000,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, number % kNumbersPerSecond, kSuffix);
  return name;
}

bool IsRecordingName(const std::string& name) {
  const size_t prefix = std::strlen(kPrefix), stamp = std::strlen(kStampShape), suffix = std::strlen(kSuffix);
  if (name.size() != prefix + stamp + suffix) return false;
  if (name.compare(0, prefix, kPrefix) != 0 || name.compare(prefix + stamp, suffix, kSuffix) != 0) return false;
  // Only the shape is checked, so a month of 99 passes.
  for (size_t i = 0; i < stamp; ++i) {
    const char c = name[prefix + i];
    if (kStampShape[i] == 'd' ? (c < '0' || c > '9') : c != kStampShape[i]) return false;
  }
  return true;
}

std::vector<RecordingEntry> ListRecordings(const std::string& dir) {
  std::vector<std::string> names = RecordingNames(dir);
  std::reverse(names.begin(), names.end());
  std::vector<RecordingEntry> entries;
  for (const std::string& name : names) {
    RecordingEntry entry;
    entry.name = name;
    TurnLogContents log;
    entry.damaged = !ReadTurnLogFile(dir + "/" + name, &log, &entry.reason, false);
    entry.header = log.header;
    entry.turns = log.turns;
    entry.players = log.mostPlayers;
    entries.push_back(entry);
  }
  return entries;
}

void KeepNewestRecordings(const std::string& dir, int kept) {
  const std::vector<std::string> names = RecordingNames(dir);
  // The surplus is at the front of the sorted names: 53 files with 50 kept delete entries 0 to 2.
  // With fewer files the count is negative and the loop does not run.
  const int extra = static_cast<int>(names.size()) - kept;
  for (int i = 0; i < extra; ++i) std::remove((dir + "/" + names[static_cast<size_t>(i)]).c_str());
}

bool WriteRecording(const std::string& dir, const TurnLog& log, std::string* name, std::string* reason) {
  const std::string bytes = log.Encode();
  if (!name->empty()) return platform::ReplaceFile(dir + "/" + *name, bytes, reason);
  if (!platform::MakePrivateDirectory(dir)) {
    if (reason) *reason = std::strerror(errno);
    return false;
  }
  for (int n = 0; n < kNumbersPerSecond; ++n) {
    const std::string candidate = RecordingName(log.Header().startTime, n);
    // Cleared so that a failure that sets no errno is not reported with a stale one.
    errno = 0;
    if (platform::CreateFileWhole(dir + "/" + candidate, bytes.data(), bytes.size())) {
      *name = candidate;
      KeepNewestRecordings(dir, kKeptRecordings);
      return true;
    }
    // Saved before lstat, which can overwrite errno.
    const int error = errno;
    struct stat taken {};
    if (lstat((dir + "/" + candidate).c_str(), &taken) == 0) continue;  // another game's name
    // Nothing holds the name, so trying another number would not help. EEXIST would mislead here
    // and gives way to the plain text.
    if (reason) *reason = error != 0 && error != EEXIST ? std::strerror(error) : "cannot write";
    return false;
  }
  if (reason) *reason = "no free name";
  return false;
}

}  // namespace morkvale
