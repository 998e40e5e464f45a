// The bytes of a recorded run: a header naming the game, the program, its data and the run's
// seed and key table, then the run as the game saw it, call by call: clock readings, input pumps
// with the input each delivered, loose input, shown frames and the end. Every number is written
// little-endian byte by byte and every count is a varint, so the file does not depend on the
// machine's byte order, word size or struct layout: a PC's recording replays on the handheld.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr char kRecordingMagic[4] = {'H', 'G', 'R', 'C'};
constexpr uint16_t kRecordingFormat = 1;
// A file larger than this is no recording (a run's stream stops growing before it is reached).
constexpr size_t kMostRecordingBytes = 16u << 20;
constexpr size_t kMostRecordedNameBytes = 64;  // the game's name, the program's version
constexpr size_t kMostRecordedBindings = 512;  // lines of the key table
constexpr size_t kMostRecordedOptions = 32;    // words of the game's own options
constexpr size_t kMostRecordedOptionBytes = 256;
constexpr uint32_t kMostInputsPerPump = 4096;
constexpr uint32_t kMostPumpsPerFrame = 1u << 16;  // input polls between two shown frames

// The kinds of SDL event a recording keeps, numbered as SDL 1.2 numbers them on every target (the
// browser's SDL numbers them otherwise; recorded_event.cpp turns one into the other).
constexpr uint8_t kRecordedActive = 1;
constexpr uint8_t kRecordedKeyDown = 2;
constexpr uint8_t kRecordedKeyUp = 3;
constexpr uint8_t kRecordedMouseMotion = 4;
constexpr uint8_t kRecordedMouseButtonDown = 5;
constexpr uint8_t kRecordedMouseButtonUp = 6;
constexpr uint8_t kRecordedJoyAxis = 7;
constexpr uint8_t kRecordedJoyBall = 8;
constexpr uint8_t kRecordedJoyHat = 9;
constexpr uint8_t kRecordedJoyButtonDown = 10;
constexpr uint8_t kRecordedJoyButtonUp = 11;
constexpr uint8_t kRecordedQuit = 12;
constexpr uint8_t kRecordedVideoResize = 16;
constexpr uint8_t kRecordedVideoExpose = 17;

// One input as the platform took it in.
struct RecordedInput {
  enum class Kind : uint8_t {
    Button = 1,     // a pad button from an input script or a test (code: the button)
    Event = 2,      // an SDL event (code: its kRecorded... kind; fields below)
    JoyButton = 3,  // the console pad's joystick button held or let go (code: the button)
  };
  Kind kind = Kind::Button;
  uint8_t code = 0;
  bool down = false;
  uint16_t field[5] = {};  // Event: the fields of its type (recording.cpp says which)

  bool operator==(const RecordedInput& other) const;
};

struct RecordingHeader {
  std::string game;     // "quarn"
  std::string version;  // the program's version
  uint64_t dataHash = 0;
  uint32_t seed = 0;
  uint8_t keyMode = 0;  // KeyMode as a number
  uint32_t frames = 0;  // frames the stream shows
  struct Binding {
    uint16_t key = 0;
    int16_t button = 0;  // -1: none
  };
  std::vector<Binding> bindings;
  std::vector<std::string> playOptions;  // the game's own words of the command line
};

// One step of the stream.
struct StreamOp {
  enum class Kind : uint8_t { Ticks = 1, Pumps = 2, PumpWithInput = 3, Loose = 4, Flip = 5, End = 6 };
  Kind kind = Kind::Flip;
  int32_t delta = 0;                  // Ticks: each reading is the one before plus delta
  uint32_t count = 1;                 // Ticks, Pumps: how many in a row
  std::vector<RecordedInput> inputs;  // PumpWithInput: what the pump delivered; Loose: one
};

// Builds a stream, merging readings and empty pumps into runs.
class StreamWriter {
 public:
  void Ticks(uint32_t reading);
  void Pump(const std::vector<RecordedInput>& inputs);
  void Loose(const RecordedInput& input);
  void Flip();
  void End();
  // The stream so far, runs included.
  std::vector<uint8_t> Bytes() const;
  size_t size() const { return bytes_.size(); }
  uint32_t frames() const { return frames_; }
  uint32_t pumpsInFrame() const { return pumpsInFrame_; }

 private:
  void Close();
  std::vector<uint8_t> bytes_;
  StreamOp::Kind openKind_ = StreamOp::Kind::End;  // End: no run open
  int32_t openDelta_ = 0;
  uint32_t openCount_ = 0;
  uint32_t lastReading_ = 0;
  uint32_t frames_ = 0;
  uint32_t pumpsInFrame_ = 0;
};

// Reads a stream already checked by ReadRecording (or any bytes: it stops at the first fault).
class StreamReader {
 public:
  explicit StreamReader(const std::vector<uint8_t>* bytes) : bytes_(bytes) {}
  bool AtEnd() const { return at_ >= bytes_->size(); }
  // The next step; false with `why` when the bytes are not one.
  bool Next(StreamOp* op, std::string* why);

 private:
  const std::vector<uint8_t>* bytes_;
  size_t at_ = 0;
};

// Whether SDL events of this type are kept (and with which fields: recording_format.cpp). The
// others never reach the game (a window resize) or never happen (the window manager's own).
bool RecordableEvent(uint8_t type);

// The whole file.
std::vector<uint8_t> WriteRecording(const RecordingHeader& header, const std::vector<uint8_t>& stream);

// Reads and checks a whole file: its word and format, every size and field of the header, the
// check sum, and every step of the stream (the frames it shows agree with the header, an end
// only last). False with `why` ("not a recording", "truncated", "damaged: ...", "unknown format
// version N") for anything else.
bool ReadRecording(const uint8_t* data, size_t size, RecordingHeader* header, std::vector<uint8_t>* stream,
                   std::string* why);

}  // namespace platform
