// Recorded runs: what a replay hands the game (clock readings, input, the key table, the seed),
// its end or its going on live, the file's bytes, and the recordings that are refused whole.
#include "platform/recording.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/program.h"
#include "platform/recording_format.h"
#include "platform/testing.h"
#include "platform/version.h"
#include "tests/common/headless.h"
#include "tests/pc_only.h"
#include "tests/platform/scratch.h"

namespace {

using platform_test::Scratch;

// Checks recorded runs at three depths. RecordingTest plays the same small loop twice, once
// recording and once replaying from the file, and compares what the loop saw. The format tests
// write and read steps in memory, without a game. The refusal tests hand unfit files to
// StartRecordedRun and to the whole desktop start-up. A run needs its order kept: Configure, then
// StartRecordedRun, then the loop, whose platform::Quit ends the run. The options belong to the
// process, so they are set back to their defaults afterwards.
constexpr const char* kGame = "testgame";
// Milliseconds the frame hook adds to the clock while recording. They differ so that a replay
// which merely counted frames would give wrong readings, and the 0 adds nothing at all.
constexpr Uint32 kUnevenMs[] = {5, 0, 13, 2, 30, 7};

// What a small game loop saw, frame by frame.
struct Seen {
  std::vector<Uint32> readings;     // the clock at the top of each frame
  std::vector<std::string> events;  // "frame: what"
  std::vector<bool> aHeld;          // the pad's A at the end of each frame
  unsigned seed = 0;
  // Compares every field. A field added to Seen must be added here as well, or whole-run
  // comparisons would overlook it.
  bool operator==(const Seen& other) const {
    return readings == other.readings && events == other.events && aHeld == other.aHeld && seed == other.seed;
  }
};

// Turns an event into text, so that runs can be compared and a mismatch reads clearly. Just the
// kind and the button or key go in, and other event fields are not compared.
std::string Describe(const SDL_Event& e) {
  switch (e.type) {
    case SDL_JOYBUTTONDOWN:
      return "button " + std::to_string(e.jbutton.button) + " down";
    case SDL_JOYBUTTONUP:
      return "button " + std::to_string(e.jbutton.button) + " up";
    case SDL_KEYDOWN:
      return "key " + std::to_string(e.key.keysym.sym) + " down";
    case SDL_KEYUP:
      return "key " + std::to_string(e.key.keysym.sym) + " up";
    case SDL_QUIT:
      return "quit";
    // Other kinds are still listed by number, so an extra or lost event of any kind makes two runs
    // differ.
    default:
      return "event " + std::to_string(e.type);
  }
}

// A game's loop in small: a reading, the events, the pad, (a second reading, as a PC build reads
// the clock again to pace its frame), the flip; until `frames` or the quit request.
Seen PlayLoop(int frames, bool paceReading = false) {
  Seen seen;
  // Read here, so the run must have been started, with its recorded or fresh seed chosen, before
  // PlayLoop is called.
  seen.seed = platform::RunSeed();
  EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  SDL_Surface* screen = platform::SetVideoMode(32, 24, 16, 0);
  platform::Pad* pad = platform::OpenPad(0);
  // The quit is looked at between frames, so the frame that takes it in still runs to its flip and
  // counts as seen.
  for (int f = 1; f <= frames && !platform::QuitRequested(); ++f) {
    // The reading comes before the events in each frame, and the recording keeps that order.
    seen.readings.push_back(platform::Ticks());
    SDL_Event e;
    while (platform::PollEvent(&e)) seen.events.push_back(std::to_string(f) + ": " + Describe(e));
    seen.aHeld.push_back(platform::PadButton(pad, platform::kA));
    SDL_FillRect(screen, nullptr, static_cast<Uint32>(f));
    // Waits for the rest of a 16 ms step: 5 ms into the frame it waits 11, and at exactly 0 it
    // waits 16, so the delay stays between 1 and 16. The extra reading is what matters here, as it
    // puts a second one into each recorded frame.
    if (paceReading) platform::Delay(16 - (platform::Ticks() - seen.readings.back()) % 16);
    platform::Flip(screen);
  }
  // Ends the run. The tests look at the recorded file after this call.
  platform::Quit();
  return seen;
}

// Covers a button held over several frames, a tap, a tapped key, a held key and the quit. A is
// released before X goes down, so the two ways of holding A do not overlap.
constexpr const char* kScript = R"(
2f button A down
5f button A up
6f tap B
8f tapkey z
9f key x down
11f key x up
14f quit
)";

// The header of a recording's bytes; false (with the reason) when the recording is refused.
testing::AssertionResult ReadHeader(const std::string& bytes, platform::RecordingHeader* header) {
  // The steps are read into a local and dropped, but the whole file has to pass the reader's
  // checks for the header to count.
  std::vector<uint8_t> stream;
  std::string why;
  if (platform::ReadRecording(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), header, &stream, &why))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << why;
}

class RecordingTest : public testing::Test {
 protected:
  void TearDown() override { platform::Configure(platform::Options()); }

  // Recording and replay both start with this identity. A replay is refused when the name, the
  // data hash or the options differ.
  platform::RunIdentity Identity() const { return {kGame, 0x1234, {"-level", "3"}}; }

  // Records PlayLoop on an uneven clock, following kScript.
  Seen Record(platform::Options options, int frames = 20, bool paceReading = false) {
    options.recordPath = Path();
    platform::Configure(options);
    // An empty string means the run was accepted; otherwise it is the message saying why not.
    EXPECT_EQ(platform::StartRecordedRun(Identity()), "");
    std::vector<platform::ScriptStep> steps;
    std::string error;
    EXPECT_TRUE(platform::ParseScript(kScript, &steps, &error)) << error;
    // Replay adds no script, so any input its loop sees must have come out of the file.
    platform::AddScript(steps);
    // The table repeats every six frames: frame 8 gives 8 % 6 = 2 and adds 13 ms.
    platform::SetFrameHook([](SDL_Surface*, int frame) { platform::AdvanceClock(kUnevenMs[frame % 6]); });
    return PlayLoop(frames, paceReading);
  }

  // Replays it on a clock of another step, with no script.
  Seen Replay(platform::Options options, int frames = 20, bool paceReading = false) {
    options.replayPath = Path();
    // Differs on purpose from the step used when recording. Readings taken from the live clock
    // would not match the recorded ones.
    options.frameStepMs = 3;
    platform::Configure(options);
    EXPECT_EQ(platform::StartRecordedRun(Identity()), "");
    return PlayLoop(frames, paceReading);
  }

  std::string Path() const { return scratch_.Path("run.rec"); }

  Scratch scratch_;
};

TEST_F(RecordingTest, AReplaySeesTheRecordedReadingsInputAndSeed) {
  const Seen recorded = Record(test_kit::HeadlessOptions(16));
  // The 15th frame is the one that polls the quit, and the loop stops before a 16th, well short of
  // the 20 allowed.
  ASSERT_EQ(recorded.readings.size(), 15u) << "the script's quit, taken after the 14th frame, ended the loop";
  EXPECT_NE(recorded.readings[2] - recorded.readings[1], recorded.readings[3] - recorded.readings[2])
      << "the clock was uneven";
  EXPECT_FALSE(recorded.events.empty());
  const Seen replayed = Replay(test_kit::HeadlessOptions(16));
  // Compared field by field, so a failure says at once whether clock, events, pad or seed went
  // astray.
  EXPECT_EQ(replayed.readings, recorded.readings);
  EXPECT_EQ(replayed.events, recorded.events);
  EXPECT_EQ(replayed.aHeld, recorded.aHeld);
  EXPECT_EQ(replayed.seed, recorded.seed) << "the recorded seed, whatever the time now";
}

TEST_F(RecordingTest, TheKeysPlayTheButtonsTheyPlayedWhenRecorded) {
  SKIP_ON_HANDHELD("keys play buttons only where there is a keyboard");
  platform::Options options = test_kit::HeadlessOptions(16);
  // Binds X to A for the recording alone. The replay below has to take its key table from the file
  // to reach the same result.
  options.keyBindings = {{SDLK_x, platform::kA}};
  const Seen recorded = Record(options);
  // Index 9 is the tenth frame, between X going down at frame 9 and up at frame 11. The script let
  // go of the A button at frame 5, so X alone can be holding it.
  EXPECT_TRUE(recorded.aHeld[9]) << "X played A while it was held";
  const Seen replayed = Replay(test_kit::HeadlessOptions(16));  // this player's table has no X
  EXPECT_EQ(replayed, recorded);
}

TEST_F(RecordingTest, ABuildThatReadsTheClockLessOftenSeesEachReadingWhereItWasTaken) {
  // The recording reads the clock twice in each frame and the replay once. The replay must pass
  // over the readings nobody asks for; handing them out in sequence would give the second frame
  // the first frame's pacing reading.
  const Seen recorded = Record(test_kit::HeadlessOptions(0), 20, true);
  const Seen replayed = Replay(test_kit::HeadlessOptions(0), 20, false);
  EXPECT_EQ(replayed, recorded);
}

TEST_F(RecordingTest, WithContinueTheRunGoesOnLiveWithoutTheRecordedWayOut) {
  const Seen recorded = Record(test_kit::HeadlessOptions(16));
  platform::Options options = test_kit::HeadlessOptions(16);
  options.replayContinue = true;
  // Thirty frames are twice the fifteen recorded, so half of the run is played live.
  const Seen replayed = Replay(options, 30);
  ASSERT_EQ(replayed.readings.size(), 30u) << "the recorded quit was left out, the loop went on";
  for (size_t i = 0; i < recorded.readings.size(); ++i) EXPECT_EQ(replayed.readings[i], recorded.readings[i]);
  // The first comparison is between the first live reading and the last recorded one, where a
  // clock starting afresh would fall back.
  for (size_t i = recorded.readings.size(); i < 30; ++i) {
    EXPECT_GT(replayed.readings[i], replayed.readings[i - 1]) << "the clock goes on from the recorded one";
  }
}

TEST_F(RecordingTest, WithoutContinueTheReplayEndsWhereTheRecordingEnded) {
  // Six frames end before the script's quit at frame 14, so the file holds no quit and the replay
  // must stop for lack of frames.
  Record(test_kit::HeadlessOptions(16), 6);  // six frames, then the loop's own end
  // The block runs in a child process, since it ends the process. Status 0 means the replay ended
  // the run, 3 that the loop came back.
  EXPECT_EXIT(
      {
        Replay(test_kit::HeadlessOptions(16), 100);
        std::exit(3);  // not reached: the replay ends the run after its sixth frame
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(RecordingTest, TheFileIsWrittenWholeWhenTheRunEnds) {
  Record(test_kit::HeadlessOptions(16), 6);
  std::ifstream in(Path(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  platform::RecordingHeader header;
  ASSERT_TRUE(ReadHeader(bytes, &header));
  EXPECT_EQ(header.game, kGame);
  EXPECT_EQ(header.version, platform::kVersion);
  EXPECT_EQ(header.dataHash, 0x1234u);
  EXPECT_EQ(header.frames, 6u);
  // Both words of the option are kept, in the order they were given.
  EXPECT_EQ(header.playOptions, (std::vector<std::string>{"-level", "3"}));
  EXPECT_LT(bytes.size(), 200u) << "compact: six frames";
  // The recording must be the scratch directory's sole entry, so anything used on the way to
  // writing it has to be gone.
  for (const auto& entry : std::filesystem::directory_iterator(scratch_.path())) {
    EXPECT_EQ(entry.path().filename(), "run.rec") << "no temporary file left";
  }
}

TEST_F(RecordingTest, ARecordingThatCannotBeWrittenIsNamedAndTheRunEndsAsBefore) {
  platform::Options options = test_kit::HeadlessOptions(16);
  // The directory "missing" is not made, so the file cannot be created there.
  options.recordPath = scratch_.Path("missing/run.rec");
  platform::Configure(options);
  // The start is still accepted. The trouble shows when the file is written, at the end of
  // PlayLoop.
  ASSERT_EQ(platform::StartRecordedRun(Identity()), "");
  testing::internal::CaptureStderr();
  PlayLoop(3);
  const std::string said = testing::internal::GetCapturedStderr();
  // Checks the beginning of the message and leaves the system's own reason after it open.
  EXPECT_EQ(said.rfind(std::string(kGame) + ": cannot write " + options.recordPath + ": ", 0), 0u) << said;
  EXPECT_FALSE(std::filesystem::exists(options.recordPath));
}

// ---- the file's bytes -------------------------------------------------------------------------

platform::RecordedInput Key(SDLKey key, bool down) {
  platform::RecordedInput input;
  input.kind = platform::RecordedInput::Kind::Event;
  input.code = down ? SDL_KEYDOWN : SDL_KEYUP;
  // A key's direction lies in the event code and the key itself in the first 16-bit field.
  input.field[0] = static_cast<uint16_t>(key);
  return input;
}

platform::RecordedInput Button(int button, bool down) {
  platform::RecordedInput input;
  input.kind = platform::RecordedInput::Kind::Button;
  // A button uses the code for its number, so its direction needs the separate `down`.
  input.code = static_cast<uint8_t>(button);
  input.down = down;
  return input;
}

// A header that fits the identity used in these tests. The frame count is left for the caller, who
// takes it from Stream.
platform::RecordingHeader Header() {
  platform::RecordingHeader header;
  header.game = kGame;
  header.version = platform::kVersion;
  header.dataHash = 0x1234;
  header.seed = 77;
  // The second entry is a key bound to nothing, so the format has to carry -1 as well as button
  // numbers.
  header.bindings = {{SDLK_k, platform::kA}, {SDLK_q, -1}};
  header.playOptions = {"-level", "3"};
  return header;
}

// Readings that stand still, run on, go back (the clock wrapped) and jump; pumps with and
// without input; loose input; two frames; the end.
std::vector<uint8_t> Stream(uint32_t* frames) {
  platform::StreamWriter writer;
  // Differences are taken modulo 2^32: from 3 to 0xFFFFFFF0 is a step of -19, and from there to 5
  // a step of 21. Equal steps in a row, such as 1, 2, 3, can be stored as one run.
  for (uint32_t t : {0u, 0u, 0u, 1u, 2u, 3u, 0xFFFFFFF0u, 5u, 100000u}) writer.Ticks(t);
  // Two pumps without input in a row, which can be counted together, before one that carries input
  // in a given order.
  writer.Pump({});
  writer.Pump({});
  writer.Pump({Key(SDLK_z, true), Button(platform::kStart, true)});
  writer.Flip();
  // Input that arrives outside a pump has a step of its own and must not count as a pump when read
  // back.
  writer.Loose(Button(platform::kB, false));
  writer.Ticks(100016);
  writer.Pump({Key(SDLK_z, false)});
  writer.Flip();
  writer.End();
  *frames = writer.frames();
  return writer.Bytes();
}

std::vector<uint8_t> ValidFile() {
  platform::RecordingHeader header = Header();
  // Stream also fills in the header's frame count, so it has to run before the file is written:
  // the reader refuses a count that does not match.
  const std::vector<uint8_t> stream = Stream(&header.frames);
  return platform::WriteRecording(header, stream);
}

TEST(RecordingFormatTest, StepsAndHeaderReadBackAsWritten) {
  const std::vector<uint8_t> file = ValidFile();
  platform::RecordingHeader header;
  std::vector<uint8_t> stream;
  std::string why;
  ASSERT_TRUE(platform::ReadRecording(file.data(), file.size(), &header, &stream, &why)) << why;
  EXPECT_EQ(header.game, kGame);
  EXPECT_EQ(header.seed, 77u);
  EXPECT_EQ(header.frames, 2u);
  ASSERT_EQ(header.bindings.size(), 2u);
  EXPECT_EQ(header.bindings[0].key, SDLK_k);
  EXPECT_EQ(header.bindings[1].button, -1);

  // The reader is given the stream's address, so the stream must stay alive and unchanged while
  // steps are read.
  platform::StreamReader reader(&stream);
  std::vector<uint32_t> readings;
  std::vector<platform::RecordedInput> inputs;
  uint32_t clock = 0, pumps = 0, flips = 0, ends = 0;
  platform::StreamOp op;
  while (!reader.AtEnd()) {
    ASSERT_TRUE(reader.Next(&op, &why)) << why;
    switch (op.kind) {
      case platform::StreamOp::Kind::Ticks:
        // One step stands for `count` readings, each `delta` after the one before. Unsigned
        // addition wraps, so 0xFFFFFFF0 plus 21 gives 5 again.
        for (uint32_t i = 0; i < op.count; ++i) readings.push_back(clock += static_cast<uint32_t>(op.delta));
        break;
      case platform::StreamOp::Kind::Pumps:
        pumps += op.count;
        break;
      case platform::StreamOp::Kind::PumpWithInput:
      case platform::StreamOp::Kind::Loose:
        // Adds 1 for a pump with input and 0 for loose input, as both kinds share this branch.
        pumps += op.kind == platform::StreamOp::Kind::PumpWithInput;
        inputs.insert(inputs.end(), op.inputs.begin(), op.inputs.end());
        break;
      case platform::StreamOp::Kind::Flip:
        ++flips;
        break;
      case platform::StreamOp::Kind::End:
        ++ends;
        break;
    }
  }
  EXPECT_EQ(readings, (std::vector<uint32_t>{0, 0, 0, 1, 2, 3, 0xFFFFFFF0u, 5, 100000, 100016}));
  // Two empty pumps and two with input; the loose button is not among them.
  EXPECT_EQ(pumps, 4u);
  EXPECT_EQ(inputs, (std::vector<platform::RecordedInput>{Key(SDLK_z, true), Button(platform::kStart, true),
                                                          Button(platform::kB, false), Key(SDLK_z, false)}));
  EXPECT_EQ(flips, 2u);
  EXPECT_EQ(ends, 1u);
  EXPECT_LT(stream.size(), 70u) << "runs of readings and pumps take a few bytes";
}

TEST(RecordingFormatTest, EveryCutAndEveryChangedByteIsRefused) {
  const std::vector<uint8_t> file = ValidFile();
  platform::RecordingHeader header;
  std::vector<uint8_t> stream;
  std::string why;
  // Tries each length from nothing to one byte short.
  for (size_t size = 0; size < file.size(); ++size) {
    EXPECT_FALSE(platform::ReadRecording(file.data(), size, &header, &stream, &why)) << size;
    EXPECT_TRUE(why == "truncated" || why == "not a recording") << size << ": " << why;
  }
  for (size_t at = 0; at < file.size(); ++at) {
    // Flips the lowest and the highest bit in turn, at every position, the stored check sum
    // included.
    for (uint8_t flip : {0x01, 0x80}) {
      std::vector<uint8_t> changed = file;
      changed[at] ^= flip;
      EXPECT_FALSE(platform::ReadRecording(changed.data(), changed.size(), &header, &stream, &why)) << at;
    }
  }
}

// ---- refusals -----------------------------------------------------------------------------------

// A file with its check sum made right again after `change`, so that the reader's other checks
// are what refuses it.
std::vector<uint8_t> Resummed(std::vector<uint8_t> file, const std::function<void(std::vector<uint8_t>&)>& change) {
  // The last eight bytes are the check sum. They are taken off first, so `change` sees just the
  // bytes the sum covers; the file must be at least that long.
  file.resize(file.size() - 8);
  change(file);
  uint64_t sum = 0xcbf29ce484222325ull;
  // Takes in each byte by exclusive or and then multiplies, as 64-bit FNV-1a does, with overflow
  // wrapping. It has to agree with the reader's sum, or every altered file would be refused as
  // damaged.
  for (uint8_t b : file) sum = (sum ^ b) * 0x100000001b3ull;
  // Stored lowest byte first.
  for (int i = 0; i < 8; ++i) file.push_back(static_cast<uint8_t>(sum >> (8 * i)));
  return file;
}

std::vector<uint8_t> WithHeader(const std::function<void(platform::RecordingHeader&)>& change) {
  platform::RecordingHeader header = Header();
  const std::vector<uint8_t> stream = Stream(&header.frames);
  // Runs after the frame count is filled in, so a case can falsify that too. The check sum is
  // worked out afterwards and fits the changed header.
  change(header);
  return platform::WriteRecording(header, stream);
}

struct RefusalCase {
  const char* name;
  std::function<std::vector<uint8_t>()> bytes;  // written to the file; no file when null
  std::string reason;
};

std::vector<RefusalCase> RefusalCases() {
  uint32_t frames = 0;
  // The file is header, steps and an eight-byte sum, so taking the last two from its size gives
  // the offset of the first step. The frame count is not needed here.
  const size_t streamStart = ValidFile().size() - 8 - Stream(&frames).size();  // where the steps begin
  return {
      {"missing", nullptr, "No such file or directory"},
      {"not a recording", [] { return std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o', '\n'}; }, "not a recording"},
      {"empty", [] { return std::vector<uint8_t>{}; }, "not a recording"},
      {"a later format",
       [] {
         std::vector<uint8_t> file = ValidFile();
         // Byte 4 holds the format version. The sum is left as it was and no longer fits, so the
         // version must be judged first to give this reason.
         file[4] = 2;
         return file;
       },
       "unknown format version 2"},
      {"truncated",
       [] {
         std::vector<uint8_t> file = ValidFile();
         // Five bytes are fewer than the sum's eight, so the cut falls inside the sum, and this
         // must still be told apart from damage.
         file.resize(file.size() - 5);
         return file;
       },
       "truncated"},
      {"damaged",
       [] {
         std::vector<uint8_t> file = ValidFile();
         // Twenty bytes from the end lies ahead of the sum, which stays unchanged and so no longer
         // matches.
         file[file.size() - 20] ^= 0x10;
         return file;
       },
       "damaged: its check sum does not match"},
      {"an unknown step",
       [streamStart] {
         // 0x7F is 127, the number in the expected reason. The offset is captured by value because
         // the case runs after RefusalCases has returned.
         return Resummed(ValidFile(), [streamStart](std::vector<uint8_t>& f) { f[streamStart] = 0x7F; });
       },
       "damaged: a step of unknown kind 127"},
      {"more frames claimed than held", [] { return WithHeader([](platform::RecordingHeader& h) { h.frames = 9; }); },
       "damaged: the frame count does not match its frames"},
      {"another game", [] { return WithHeader([](platform::RecordingHeader& h) { h.game = "brenvik"; }); },
       "it is a recording of brenvik"},
      {"another version", [] { return WithHeader([](platform::RecordingHeader& h) { h.version = "0.9.0"; }); },
       std::string("it was recorded by version 0.9.0, this is ") + platform::kVersion},
      {"other data", [] { return WithHeader([](platform::RecordingHeader& h) { h.dataHash = 0x1235; }); },
       "it was recorded with other game data"},
      {"other options", [] { return WithHeader([](platform::RecordingHeader& h) { h.playOptions = {"-own"}; }); },
       "it was recorded with the game's options \"-own\"; give the same"},
  };
}

TEST(RecordingRefusalTest, ARecordingThatDoesNotFitIsRefusedWithItsReason) {
  for (const RefusalCase& c : RefusalCases()) {
    SCOPED_TRACE(c.name);
    // A new directory for each case, so that the case without a file does not find the last one's.
    Scratch scratch;
    const std::string path = scratch.Path("run.rec");
    if (c.bytes) {
      const std::vector<uint8_t> bytes = c.bytes();
      scratch.Write("run.rec", std::string(bytes.begin(), bytes.end()));
    }
    platform::Options options = test_kit::HeadlessOptions(16);
    options.replayPath = path;
    platform::Configure(options);
    // The whole message is compared, so a file refused by the wrong check fails the test even
    // though it was refused.
    EXPECT_EQ(platform::StartRecordedRun({kGame, 0x1234, {"-level", "3"}}),
              std::string(kGame) + ": cannot replay " + path + ": " + c.reason);
    // 77 is the seed in Header, so seeing it here would mean that a refused file had still set up
    // the run.
    EXPECT_NE(platform::RunSeed(), 77u) << "nothing of it is used";
  }
  platform::Configure(platform::Options());
}

// A game's desktop start-up with its data in the scratch directory's data/ and a home of the
// scratch's own: what it said on stderr and the status it ends with (none: the game goes on, and
// then quits). The working directory and the options are put back.
struct StartUp {
  std::optional<int> status;
  std::string said;
};
StartUp SetUpIn(Scratch& scratch, const platform::Program& program, const std::vector<std::string>& options) {
  scratch.Env("HOME", scratch.Path("home").c_str());
  scratch.Env("XDG_CONFIG_HOME", nullptr);
  std::vector<std::string> words{kGame, "-data", scratch.Path("data")};
  words.insert(words.end(), options.begin(), options.end());
  // Pointers are taken once `words` is complete; adding a word later could move the strings and
  // leave them dangling.
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  testing::internal::CaptureStderr();
  StartUp result;
  result.status =
      platform::SetUpAs(scratch.Path("build/testgame"), static_cast<int>(argv.size()), argv.data(), program);
  // A game that goes on has no loop here, so its recording is finished by hand. This happens while
  // stderr is still captured, so a complaint about writing it would appear in `said`.
  if (!result.status) platform::FinishRecordedRun();
  result.said = testing::internal::GetCapturedStderr();
  std::filesystem::current_path(scratch.previous());
  platform::Configure(platform::Options());
  return result;
}

// From the command line: one line on stderr and status 1, before anything is shown.
TEST(RecordingRefusalTest, TheGameEndsWithStatusOneBeforeItsFirstFrame) {
  SKIP_ON_HANDHELD("no desktop start-up");
  Scratch scratch;
  scratch.Write("data/level.txt", "level");
  const std::vector<uint8_t> other = WithHeader([](platform::RecordingHeader& h) { h.game = "quarn"; });
  const std::string path = scratch.Write("run.rec", std::string(other.begin(), other.end()));
  const platform::Program program{kGame, platform::KeyMode::FullPad, {"level.txt"}, "", "", {}, {}};
  const StartUp started = SetUpIn(scratch, program, {"-headless", "--replay", path});
  EXPECT_EQ(started.status, 1);
  // The data and the options are in order, so the game's name in the header is the one thing left
  // to refuse.
  EXPECT_EQ(started.said, std::string(kGame) + ": cannot replay " + path + ": it is a recording of quarn\n");
  EXPECT_EQ(platform::FramesShown(), 0);
}

// A recording is made to be shared: the game's own options are kept, a password is not; the
// data hash leaves out the player's settings, so saving them never makes a recording foreign.
TEST(RecordingRefusalTest, ARecordingKeepsTheGamesOwnOptionsButNoPasswordAndHashesNoSettings) {
  SKIP_ON_HANDHELD("no desktop start-up");
  Scratch scratch;
  scratch.Write("data/level.txt", "level");
  scratch.Write("data/settings.cfg", "scale 3");
  // settings.cfg is both a required file and one of the player's settings. -host has a number from
  // 1 to 65535 that may be left out, as the run below does.
  const platform::Program program{kGame,
                                  platform::KeyMode::FullPad,
                                  {"level.txt", "settings.cfg"},
                                  "",
                                  "",
                                  {{"-host", "PORT", 1, 65535, true}, {"-password", "WORD"}},
                                  {"settings.cfg"}};
  const std::string path = scratch.Path("run.rec");
  // The word after -host is another option, so it must not be taken for the port, while "otter"
  // belongs to -password.
  ASSERT_EQ(SetUpIn(scratch, program, {"-host", "-password", "otter", "-record", path}).status, std::nullopt);
  const std::string bytes = scratch.Read("run.rec");
  platform::RecordingHeader header;
  ASSERT_TRUE(ReadHeader(bytes, &header));
  // The option stays in the list and its value is replaced, so a reader can see that a password
  // was given.
  EXPECT_EQ(header.playOptions, (std::vector<std::string>{"-host", "-password", "(not kept)"}));
  // Equal to a hash over level.txt alone, which shows that settings.cfg was left out.
  EXPECT_EQ(header.dataHash, platform::HashDataFiles(scratch.Path("data"), {"level.txt"}));
  // Searches the whole file, not just the header's options, for the word itself.
  EXPECT_EQ(bytes.find("otter"), std::string::npos);
}

TEST(RecordingRefusalTest, ContinueWithoutAReplayIsRefused) {
  SKIP_ON_HANDHELD("no desktop start-up");
  Scratch scratch;
  scratch.Write("data/level.txt", "level");
  const platform::Program program{kGame, platform::KeyMode::FullPad, {"level.txt"}, "", "", {}, {}};
  const StartUp started = SetUpIn(scratch, program, {"-continue"});
  EXPECT_EQ(started.said, std::string(kGame) + ": -continue goes with -replay FILE\n");
  // The data is usable, so this counts as a mistake in the words given, with status 2, and not as
  // a file that cannot be replayed, which ends with 1.
  EXPECT_EQ(started.status, 2);
}

}  // namespace
