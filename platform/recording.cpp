// Recording a run as the game saw it, and replaying it. The game is deterministic once its seed,
// its clock readings and its input are known, so the recording holds exactly those, frame by
// frame, in the order the game took them; a replay hands them out again in that order.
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
#include "platform/testing.h"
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

// One shown frame of the recording: the clock readings and pumps the game took before its flip.
// A replay takes them in their order within the frame: the Nth reading for the Nth reading, the
// Nth pump's input for the Nth pump. A build that reads the clock less often (the handheld's,
// which does not pace its frames) skips the rest at the flip, and still sees every reading
// where it was taken.
struct RecordedFrame {
  struct Run {
    int32_t delta;
    uint32_t count;
  };
  std::vector<Run> readings;
  size_t reading = 0;      // the run being read
  uint32_t readInRun = 0;  // readings taken from it
  struct Pump {
    std::vector<RecordedInput> before;  // loose input taken before this pump
    std::vector<RecordedInput> inputs;
    bool beforeTaken = false;
  };
  std::vector<Pump> pumps;
  size_t pump = 0;    // pumps taken
  Pump after;         // loose input taken after the last pump (only its `before` is used)
  bool last = false;  // the recording ends with this frame

  Pump& Next() { return pump < pumps.size() ? pumps[pump] : after; }
};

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
  bool live = false;   // past the recording's end with -continue
  bool ended = false;  // the recording's end was reached
  std::string replayPath;
  RecordingHeader header;
  std::vector<uint8_t> stream;
  std::unique_ptr<StreamReader> reader;
  RecordedFrame frame;
  uint32_t recordedClock = 0;  // the last recorded reading, taken or skipped
  Uint32 rawAtReading = 0;     // the running clock when it was taken
  Uint32 lastGiven = 0;        // the last reading the game saw
  Uint32 liveOffset = 0;
  bool paced = false;
  Uint32 paceReal = 0, paceFirst = 0;
};

RunState& Run() {
  static RunState state;
  return state;
}

// Reads the next frame's steps (the stream was checked whole before the replay began).
void LoadFrame() {
  RunState& r = Run();
  RecordedFrame frame;
  std::vector<RecordedInput> loose;
  StreamOp op;
  std::string why;
  bool flipped = false;
  while (!flipped && !r.reader->AtEnd() && r.reader->Next(&op, &why)) {
    switch (op.kind) {
      case StreamOp::Kind::Ticks:
        frame.readings.push_back({op.delta, op.count});
        break;
      case StreamOp::Kind::Pumps:
      case StreamOp::Kind::PumpWithInput:
        for (uint32_t i = 0; i < op.count; ++i) {
          frame.pumps.push_back({std::move(loose), op.inputs, false});
          loose.clear();
        }
        break;
      case StreamOp::Kind::Loose:
        loose.push_back(op.inputs[0]);
        break;
      case StreamOp::Kind::Flip:
        flipped = true;
        break;
      case StreamOp::Kind::End:
        break;
    }
  }
  frame.after.before = std::move(loose);
  frame.last = !flipped || r.reader->AtEnd();
  r.frame = std::move(frame);
}

bool Skipped(const RecordedInput& input) {
  // Going on live after the recording: the recorded run's way out is left out.
  if (!CurrentOptions().replayContinue || input.kind != RecordedInput::Kind::Event) return false;
  return input.code == kRecordedQuit ||
         ((input.code == kRecordedKeyDown || input.code == kRecordedKeyUp) && input.field[0] == SDLK_ESCAPE);
}

void Deliver(const std::vector<RecordedInput>& inputs) {
  for (const RecordedInput& input : inputs) {
    if (!Skipped(input)) detail::ApplyInput(input);
  }
}

void EndProcess(int status) {
  std::fflush(stdout);
  Quit();
  std::exit(status);
}

// The recording holds no more frames: go on live, or end the run where the recording ended.
void RecordingRanOut() {
  RunState& r = Run();
  if (CurrentOptions().replayContinue) {
    r.live = true;
    r.liveOffset = r.lastGiven - detail::RawTicks();
    return;
  }
  r.ended = true;
  EndProcess(0);
}

bool Replaying() {
  const RunState& r = Run();
  return r.replaying && !r.live && !r.ended;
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

// The next recorded reading of this frame; false when the frame has no more.
bool NextReading(uint32_t* reading) {
  RecordedFrame& f = Run().frame;
  while (f.reading < f.readings.size() && f.readInRun >= f.readings[f.reading].count) {
    ++f.reading;
    f.readInRun = 0;
  }
  if (f.reading >= f.readings.size()) return false;
  ++f.readInRun;
  *reading = Run().recordedClock + static_cast<uint32_t>(f.readings[f.reading].delta);
  return true;
}

// Takes the rest of the frame at its flip: skipped readings still move the clock, and input
// still arrives in the frame it was taken in.
void FinishFrame() {
  RunState& r = Run();
  RecordedFrame& f = r.frame;
  for (; f.reading < f.readings.size(); ++f.reading, f.readInRun = 0) {
    r.recordedClock += static_cast<uint32_t>(f.readings[f.reading].delta) * (f.readings[f.reading].count - f.readInRun);
  }
  for (; f.pump < f.pumps.size(); ++f.pump) {
    if (!f.pumps[f.pump].beforeTaken) Deliver(f.pumps[f.pump].before);
    Deliver(f.pumps[f.pump].inputs);
  }
  if (!f.after.beforeTaken) Deliver(f.after.before);
  f.after.beforeTaken = true;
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

void SetRunSeed(unsigned seed) { Run().seed = seed; }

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
    if (header.keyMode != static_cast<uint8_t>(options.keys))
      return Refusal(r, "it was recorded with another key mode");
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
    LoadFrame();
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
  if (Replaying()) r.ended = true;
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
  uint32_t recorded;
  if (Replaying()) {
    ReplayCatchUp();
    if (NextReading(&recorded)) {
      r.recordedClock = recorded;
      r.rawAtReading = raw;
      Pace(recorded);
      reading = recorded;
    } else {
      reading = r.recordedClock + (raw - r.rawAtReading);
    }
  } else if (r.live) {
    reading = raw + r.liveOffset;
  } else if (r.replaying) {
    // More readings than were recorded (the game shutting down after the end): the clock goes on
    // from the last one, so that a wait for it still ends.
    reading = r.recordedClock + (raw - r.rawAtReading);
  }
  r.lastGiven = reading;
  Keep([reading](StreamWriter& w) { w.Ticks(reading); });
  return reading;
}

bool ReplayPump() {
  RunState& r = Run();
  if (!r.replaying || r.live) return false;
  if (r.ended) return true;  // after the recording's end no input comes
  ReplayCatchUp();
  PumpStarted();
  RecordedFrame& f = r.frame;
  if (f.pump < f.pumps.size()) Deliver(f.pumps[f.pump++].inputs);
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
  // A frame that polls without end (a wait of its own) is kept no further than a replay reads.
  Keep([&r](StreamWriter& w) {
    if (w.pumpsInFrame() >= kMostPumpsPerFrame) {
      r.full = true;
      return;
    }
    w.Pump(r.pumpInputs);
  });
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
  if (!Replaying()) return;
  // Loose input taken before the next pump (a test's press in the frame hook) is due now.
  RecordedFrame::Pump& next = Run().frame.Next();
  if (next.beforeTaken) return;
  next.beforeTaken = true;
  Deliver(next.before);
}

void FrameSeen() {
  RunState& r = Run();
  if (Replaying()) {
    FinishFrame();
    if (r.frame.last) {
      RecordingRanOut();
    } else {
      LoadFrame();
    }
  }
  Keep([&r](StreamWriter& w) {
    w.Flip();
    if (w.size() > kMostStreamBytes) r.full = true;
  });
}

bool ReplayHoldsClock() { return Replaying(); }

void LeaveReplay() {
  Run().ended = true;
  EndProcess(0);
}

}  // namespace detail
}  // namespace platform
