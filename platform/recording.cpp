// Recording a run as the game saw it, and replaying it. The game is deterministic once its seed,
// its clock readings and its input are known, so the recording holds exactly those, in the order
// the game took them: a replay that meets a different call than the recording holds has gone out
// of step and ends rather than showing a different run.
#include "platform/recording.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "platform/byte_order.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/internal.h"
#include "platform/version.h"

namespace platform {
namespace {

// The stream stops growing here, so the file stays under the readers' limit: a longer run keeps
// its first hours, and its replay ends where the stream ends.
constexpr size_t kMostStreamBytes = kMostRecordingBytes - (1u << 20);
// Larger data files are not hashed whole (none of the games' is near it).
constexpr size_t kMostHashedFileBytes = 64u << 20;
constexpr uint64_t kHashStart = 0xcbf29ce484222325ull;  // 64-bit FNV-1a
constexpr uint64_t kHashPrime = 0x100000001b3ull;

struct RunState {
  unsigned seed = 0;
  std::string game;
  uint64_t dataHash = 0;
  std::vector<std::string> playOptions;

  // Recording.
  bool recording = false;
  bool full = false;      // the stream reached its size: later calls are not kept
  bool finished = false;  // written (or given up)
  std::string recordPath;
  StreamWriter writer;
  bool inPump = false;
  std::vector<RecordedInput> pumpInputs;

  // Replaying.
  bool replaying = false;
  bool live = false;  // past the recording's end with -continue
  bool ended = false; // the recording's end was reached
  std::string replayPath;
  RecordingHeader header;
  std::vector<uint8_t> stream;
  std::unique_ptr<StreamReader> reader;
  StreamOp op;
  uint32_t opLeft = 0;
  uint32_t lastReading = 0;
  Uint32 liveOffset = 0;
  bool paced = false;
  Uint32 paceReal = 0, paceFirst = 0;
};

RunState& Run() {
  static RunState state;
  return state;
}

bool Peek() {
  RunState& r = Run();
  if (r.opLeft > 0) return true;
  if (!r.reader || r.reader->AtEnd()) return false;
  std::string why;
  if (!r.reader->Next(&r.op, &why)) return false;  // checked whole before the replay began
  r.opLeft = r.op.count;
  return true;
}

void EndProcess(int status) {
  std::fflush(stdout);
  Quit();
  std::exit(status);
}

[[noreturn]] void OutOfStep() {
  RunState& r = Run();
  std::fprintf(stderr, "%s: %s: the replay went out of step at frame %d (the game did not do what it did when recorded)\n",
               r.game.c_str(), r.replayPath.c_str(), FramesShown());
  r.replaying = false;
  EndProcess(1);
  std::abort();
}

// The recording holds no more: go on live, or end the run where the recording ended.
void RecordingRanOut() {
  RunState& r = Run();
  if (r.ended) return;
  if (CurrentOptions().replayContinue) {
    r.live = true;
    r.liveOffset = r.lastReading - detail::RawTicks();
    return;
  }
  r.ended = true;
  EndProcess(0);
}

// Whether the next recorded call is `kind` (and it is then the current step); false once the
// replay has left the recording.
bool Expect(StreamOp::Kind kind) {
  RunState& r = Run();
  detail::ReplayCatchUp();
  if (r.live || r.ended) return false;
  if (!Peek()) {
    RecordingRanOut();
    return false;
  }
  if (r.op.kind != kind) OutOfStep();
  return true;
}

// On a real clock the replay keeps the recorded pace, so that a player watches the run as it was.
void Pace(uint32_t reading) {
  RunState& r = Run();
  if (CurrentOptions().virtualClock) return;
  const Uint32 now = SDL_GetTicks();
  if (!r.paced) {
    r.paced = true;
    r.paceReal = now;
    r.paceFirst = reading;
  }
  const Uint32 due = r.paceReal + (reading - r.paceFirst);
  if (static_cast<Sint32>(due - now) > 0) SDL_Delay(due - now);
}

void Keep(const std::function<void(StreamWriter&)>& step) {
  RunState& r = Run();
  if (!r.recording || r.full || r.finished) return;
  step(r.writer);
}

void FinishAtExit() { FinishRecordedRun(); }

std::string Refusal(const RunState& r, const std::string& why) {
  return r.game + ": cannot replay " + r.replayPath + ": " + why;
}

void HashFile(uint64_t* hash, const std::string& name, const std::string& path) {
  std::string bytes, reason;
  const bool read = ReadSmallFile(path, kMostHashedFileBytes, &bytes, &reason);
  uint8_t size[8];
  WriteLe64(size, read ? bytes.size() : UINT64_MAX);
  const auto mix = [hash](const void* data, size_t n) {
    for (size_t i = 0; i < n; ++i) *hash = (*hash ^ static_cast<const uint8_t*>(data)[i]) * kHashPrime;
  };
  mix(name.data(), name.size() + 1);  // with its terminating NUL: names never run into sizes
  mix(size, sizeof size);
  mix(bytes.data(), bytes.size());
}

}  // namespace

unsigned RunSeed() { return Run().seed; }

uint64_t HashDataFiles(const std::string& dir, const std::vector<std::string>& files) {
  namespace fs = std::filesystem;
  uint64_t hash = kHashStart;
  for (const std::string& file : files) {
    const fs::path path = fs::path(dir) / file;
    std::error_code error;
    if (!fs::is_directory(path, error)) {
      HashFile(&hash, file, path.string());
      continue;
    }
    std::vector<std::string> names;
    for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
      if (it->is_regular_file(error)) names.push_back(fs::relative(it->path(), dir, error).generic_string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) HashFile(&hash, name, (fs::path(dir) / name).string());
  }
  return hash;
}

std::string StartRecordedRun(const RunIdentity& identity) {
  RunState& r = Run();
  const Options& options = CurrentOptions();
  r.game = identity.game;
  r.dataHash = identity.dataHash;
  r.playOptions = identity.playOptions;
  if (!options.replayPath.empty()) {
    r.replayPath = options.replayPath;
    std::string bytes, why;
    if (!ReadSmallFile(options.replayPath, kMostRecordingBytes, &bytes, &why)) return Refusal(r, why);
    RecordingHeader header;
    std::vector<uint8_t> stream;
    if (!ReadRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &header, &stream, &why)) {
      return Refusal(r, why);
    }
    if (header.game != identity.game) return Refusal(r, "it is a recording of " + header.game);
    if (header.version != kVersion) {
      return Refusal(r, "it was recorded by version " + header.version + ", this is " + kVersion);
    }
    if (header.dataHash != identity.dataHash) return Refusal(r, "it was recorded with other game data");
    if (header.keyMode != static_cast<uint8_t>(options.keys)) return Refusal(r, "it was recorded with another key mode");
    if (header.playOptions != identity.playOptions) {
      std::string words;
      for (const std::string& word : header.playOptions) words += (words.empty() ? "" : " ") + word;
      return Refusal(r, "it was recorded with the game's options \"" + words + "\"; give the same");
    }
    // The keys did what they did in the recorded run, whatever this player's key table says.
    Options replayed = options;
    replayed.keyBindings.clear();
    for (const RecordingHeader::Binding& b : header.bindings) {
      replayed.keyBindings.push_back({static_cast<SDLKey>(b.key), b.button});
    }
    detail::S().options.keyBindings = replayed.keyBindings;
    r.header = std::move(header);
    r.stream = std::move(stream);
    r.reader = std::make_unique<StreamReader>(&r.stream);
    r.seed = r.header.seed;
    r.replaying = true;
  }
  if (!options.recordPath.empty()) {
    r.recordPath = options.recordPath;
    r.recording = true;
    static bool atExit = false;  // a game that returns without Quit still leaves its recording
    if (!atExit) atExit = std::atexit(FinishAtExit) == 0;
  }
  return "";
}

void FinishRecordedRun() {
  RunState& r = Run();
  if (r.replaying && !r.live && !r.ended) {
    detail::ReplayCatchUp();
    if (Peek() && r.op.kind == StreamOp::Kind::End) r.opLeft = 0;
    r.ended = true;
  }
  if (!r.recording || r.finished) return;
  r.finished = true;
  if (!r.full) r.writer.End();
  RecordingHeader header;
  header.game = r.game;
  header.version = kVersion;
  header.dataHash = r.dataHash;
  header.seed = r.seed;
  const Options& options = CurrentOptions();
  header.keyMode = static_cast<uint8_t>(options.keys);
  header.frames = r.writer.frames();
  for (const KeyBinding& b : options.keyBindings) {
    header.bindings.push_back({static_cast<uint16_t>(b.key), static_cast<int16_t>(b.button)});
  }
  header.playOptions = r.playOptions;
  const std::vector<uint8_t> file = WriteRecording(header, r.writer.Bytes());
  std::string reason;
  if (!ReplaceFile(r.recordPath, file.data(), file.size(), &reason)) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", r.game.c_str(), r.recordPath.c_str(), reason.c_str());
  }
}

namespace detail {

void ResetRun() {
  RunState& r = Run();
  r = RunState{};
  r.seed = static_cast<unsigned>(std::time(nullptr));
}

Uint32 TicksSeen(Uint32 raw) {
  RunState& r = Run();
  Uint32 reading = raw;
  if (r.replaying && Expect(StreamOp::Kind::Ticks)) {
    r.lastReading += static_cast<uint32_t>(r.op.delta);
    --r.opLeft;
    Pace(r.lastReading);
    reading = r.lastReading;
  } else if (r.live) {
    reading = raw + r.liveOffset;
  } else if (r.replaying) {
    reading = r.lastReading;  // after the end: the clock stands still
  }
  Keep([reading](StreamWriter& w) { w.Ticks(reading); });
  return reading;
}

bool ReplayPump() {
  RunState& r = Run();
  if (!r.replaying || r.live) return false;
  if (r.ended) return true;  // after the recording's end no input comes
  ReplayCatchUp();
  if (!Peek()) {
    RecordingRanOut();
    return !r.live;
  }
  if (r.op.kind != StreamOp::Kind::Pumps && r.op.kind != StreamOp::Kind::PumpWithInput) OutOfStep();
  PumpStarted();
  if (r.op.kind == StreamOp::Kind::PumpWithInput) {
    r.opLeft = 0;
    const std::vector<RecordedInput> inputs = r.op.inputs;
    for (const RecordedInput& input : inputs) ApplyInput(input);
  } else {
    --r.opLeft;
  }
  PumpEnded();
  return true;
}

void PumpStarted() {
  RunState& r = Run();
  r.inPump = true;
  r.pumpInputs.clear();
}

void PumpEnded() {
  RunState& r = Run();
  r.inPump = false;
  Keep([&r](StreamWriter& w) { w.Pump(r.pumpInputs); });
  r.pumpInputs.clear();
}

void InputTaken(const RecordedInput& input) {
  RunState& r = Run();
  if (r.inPump) {
    r.pumpInputs.push_back(input);
    return;
  }
  Keep([&input](StreamWriter& w) { w.Loose(input); });
}

void ReplayCatchUp() {
  RunState& r = Run();
  while (r.replaying && !r.live && !r.ended && Peek() && r.op.kind == StreamOp::Kind::Loose) {
    r.opLeft = 0;
    const RecordedInput input = r.op.inputs[0];
    ApplyInput(input);
  }
}

void FrameSeen() {
  RunState& r = Run();
  if (r.replaying && Expect(StreamOp::Kind::Flip)) r.opLeft = 0;
  Keep([&r](StreamWriter& w) {
    w.Flip();
    if (w.size() > kMostStreamBytes) r.full = true;
  });
}

bool ReplayHoldsClock() {
  const RunState& r = Run();
  return r.replaying && !r.live;
}

}  // namespace detail
}  // namespace platform
