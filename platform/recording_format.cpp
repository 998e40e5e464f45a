/*
 * Packs a run's header and its stream of steps into one block of bytes, and unpacks such a block
 * only when all of it passes the checks. On the way out, StreamWriter folds repeated clock steps
 * and empty pumps into one open run, and WriteRecording puts the header before the stream and a
 * sum over both after it. On the way in, ReadRecording walks the header with a Cursor, compares
 * the sum and then reads the whole stream once through StreamReader. The Put functions and their
 * readers share field order, kind numbers and limits, so a change on one side needs its twin on
 * the other.
 */
#include "platform/recording_format.h"

#include <SDL/SDL.h>

#include <cstring>

#include "platform/byte_order.h"

namespace platform {
namespace {

constexpr size_t kMostVarintBytes = 5;                 // 32 bits, 7 a byte
constexpr uint64_t kSumStart = 0xcbf29ce484222325ull;  // 64-bit FNV-1a
constexpr uint64_t kSumPrime = 0x100000001b3ull;
// Stands in the file for a binding without a button (-1 in memory); pad buttons end at 18, so the
// two cannot be confused.
constexpr uint8_t kNoButton = 0xFF;
constexpr uint32_t kMostFrames = 1u << 30;

// Xors each byte in before it multiplies, and relies on unsigned arithmetic wrapping at 64 bits.
// No bytes at all give kSumStart.
uint64_t Sum(const uint8_t* data, size_t size) {
  uint64_t sum = kSumStart;
  for (size_t i = 0; i < size; ++i) sum = (sum ^ data[i]) * kSumPrime;
  return sum;
}

// Folds the sign into the lowest bit, so that small steps either way stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. The right shift of a negative value yields all ones, which flips the
// other bits.
uint32_t ZigZag(int32_t value) { return (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31); }
// ~(value & 1) + 1 is 0 for an even value and all ones for an odd one: 3 gives 1 ^ 0xFFFFFFFF,
// which is -2 again.
int32_t UnZigZag(uint32_t value) { return static_cast<int32_t>((value >> 1) ^ (~(value & 1) + 1)); }

// Seven bits a byte, lowest first, with the top bit set on every byte but the last: 300 becomes
// 0xAC 0x02. Zero still takes one byte.
void PutVarint(std::vector<uint8_t>& out, uint32_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<uint8_t>(value));
}

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  uint8_t b[2];
  WriteLe16(b, value);
  out.insert(out.end(), b, b + 2);
}
void Put32(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t b[4];
  WriteLe32(b, value);
  out.insert(out.end(), b, b + 4);
}
void Put64(std::vector<uint8_t>& out, uint64_t value) {
  uint8_t b[8];
  WriteLe64(b, value);
  out.insert(out.end(), b, b + 8);
}
// Cuts a longer text to `most` bytes instead of failing. The length is one byte, so `most` must
// not exceed 255.
void PutText(std::vector<uint8_t>& out, const std::string& text, size_t most) {
  const size_t size = text.size() < most ? text.size() : most;
  out.push_back(static_cast<uint8_t>(size));
  out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
}

// The fields an event of each type carries, and the largest value of each (0: unused, must be 0).
struct EventShape {
  uint8_t type;
  // most[i] bounds RecordedInput::field[i], so the order here is also the order of the fields in
  // the file.
  uint16_t most[5];
};
// The one list of what may be recorded: RecordableEvent and ReadInput both go by it, so a type
// without a row, such as kRecordedVideoResize, is neither kept nor accepted. A limit of 0xFFFF
// lets every 16-bit pattern pass.
constexpr EventShape kEventShapes[] = {
    {kRecordedKeyDown, {SDLK_LAST - 1, 0xFFFF, 0xFFFF, 0xFF, 0xFF}},  // sym, mod, unicode, scancode, which
    {kRecordedKeyUp, {SDLK_LAST - 1, 0xFFFF, 0xFFFF, 0xFF, 0xFF}},
    {kRecordedJoyButtonDown, {0xFF, 0xFF, 0, 0, 0}},  // which, button
    {kRecordedJoyButtonUp, {0xFF, 0xFF, 0, 0, 0}},
    {kRecordedJoyAxis, {0xFF, 0xFF, 0xFFFF, 0, 0}},            // which, axis, value
    {kRecordedJoyHat, {0xFF, 0xFF, 0xFF, 0, 0}},               // which, hat, value
    {kRecordedJoyBall, {0xFF, 0xFF, 0xFFFF, 0xFFFF, 0}},       // which, ball, xrel, yrel
    {kRecordedMouseMotion, {0xFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},  // state, x, y, xrel, yrel
    {kRecordedMouseButtonDown, {0xFF, 0xFF, 0xFFFF, 0xFFFF, 0}},     // which, button, x, y
    {kRecordedMouseButtonUp, {0xFF, 0xFF, 0xFFFF, 0xFFFF, 0}},
    {kRecordedActive, {0xFF, 0xFF, 0, 0, 0}},  // gain, state
    {kRecordedQuit, {0, 0, 0, 0, 0}},
    {kRecordedVideoExpose, {0, 0, 0, 0, 0}},
};

const EventShape* ShapeOf(uint8_t type) {
  for (const EventShape& shape : kEventShapes) {
    if (shape.type == type) return &shape;
  }
  return nullptr;
}

// A button takes three bytes; an event takes twelve, since all five fields are written even where
// its type uses fewer. `down` is not written for an event, so it reads back as false.
void PutInput(std::vector<uint8_t>& out, const RecordedInput& input) {
  out.push_back(static_cast<uint8_t>(input.kind));
  out.push_back(input.code);
  if (input.kind != RecordedInput::Kind::Event) {
    out.push_back(input.down ? 1 : 0);
    return;
  }
  for (uint16_t field : input.field) Put16(out, field);
}

// Reads the file's bytes front to back; every read checks the bytes are there.
class Cursor {
 public:
  Cursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t left() const { return size_ - at_; }
  size_t at() const { return at_; }
  // Hands out a pointer into the buffer, not a copy, so the buffer must outlive its use. When too
  // few bytes are left, neither the position nor *out changes. Comparing with left() instead of
  // adding n to the position keeps a huge n from wrapping.
  bool Bytes(size_t n, const uint8_t** out) {
    if (left() < n) return false;
    *out = data_ + at_;
    at_ += n;
    return true;
  }
  bool U8(uint8_t* out) {
    const uint8_t* b;
    if (!Bytes(1, &b)) return false;
    *out = b[0];
    return true;
  }
  bool U16(uint16_t* out) {
    const uint8_t* b;
    if (!Bytes(2, &b)) return false;
    *out = ReadLe16(b);
    return true;
  }
  bool U32(uint32_t* out) {
    const uint8_t* b;
    if (!Bytes(4, &b)) return false;
    *out = ReadLe32(b);
    return true;
  }
  bool U64(uint64_t* out) {
    const uint8_t* b;
    if (!Bytes(8, &b)) return false;
    *out = ReadLe64(b);
    return true;
  }
  // False when the bytes end; *overlong when the number does not fit 32 bits.
  bool Varint(uint32_t* out, bool* overlong) {
    uint32_t value = 0;
    *overlong = false;
    for (size_t i = 0; i < kMostVarintBytes; ++i) {
      uint8_t b;
      if (!U8(&b)) return false;
      // The fifth byte holds bits 28 to 31 only, so anything above 0x0F means a number past 32
      // bits or a sixth byte. The result is still true, because the bytes were there; *out is left
      // unset, so a caller must look at *overlong before using it.
      if (i == kMostVarintBytes - 1 && b > 0x0F) {
        *overlong = true;
        return true;
      }
      value |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) {
        *out = value;
        return true;
      }
    }
    *overlong = true;
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Accepts ASCII from space to tilde; an empty text passes.
bool Printable(const uint8_t* text, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    if (text[i] < 0x20 || text[i] > 0x7E) return false;
  }
  return true;
}

// A text field: a length byte, then that many printable bytes.
enum class Field { Ok, Short, Bad };
Field ReadText(Cursor& in, size_t most, std::string* out) {
  uint8_t size;
  const uint8_t* text;
  // Missing bytes are reported before a bad length, so a length that runs past the end of the data
  // counts as Short even if it also exceeds `most`. *out changes only on Ok.
  if (!in.U8(&size) || !in.Bytes(size, &text)) return Field::Short;
  if (size > most || !Printable(text, size)) return Field::Bad;
  out->assign(reinterpret_cast<const char*>(text), size);
  return Field::Ok;
}

bool ReadInput(Cursor& in, RecordedInput* input, std::string* why) {
  uint8_t kind;
  // The comma operator stores the reason first and then makes the returned value false; the other
  // checks here use the same form.
  if (!in.U8(&kind) || !in.U8(&input->code)) return *why = "the stream ends inside an input", false;
  // Any byte may be cast, since the enum has a fixed underlying type; values without a name are
  // refused further down.
  input->kind = static_cast<RecordedInput::Kind>(kind);
  if (input->kind == RecordedInput::Kind::Button || input->kind == RecordedInput::Kind::JoyButton) {
    uint8_t down;
    if (!in.U8(&down)) return *why = "the stream ends inside an input", false;
    if (down > 1) return *why = "an input is neither down nor up", false;
    // Buttons run from 0 to 18, the same range ReadRecording allows in the key table.
    if (input->code >= 19) return *why = "an input names no pad button", false;
    input->down = down == 1;
    return true;
  }
  if (input->kind != RecordedInput::Kind::Event)
    return *why = "an input of unknown kind " + std::to_string(kind), false;
  const EventShape* shape = ShapeOf(input->code);
  if (!shape) return *why = "an event of unknown type " + std::to_string(input->code), false;
  for (int i = 0; i < 5; ++i) {
    if (!in.U16(&input->field[i])) return *why = "the stream ends inside an input", false;
    // Unused fields have the limit 0, so a quit event, for example, must carry five zeros.
    if (input->field[i] > shape->most[i]) return *why = "an event field out of its range", false;
  }
  return true;
}

bool ReadStep(Cursor& in, StreamOp* op, std::string* why) {
  uint8_t kind;
  if (!in.U8(&kind)) return *why = "the stream ends", false;
  op->kind = static_cast<StreamOp::Kind>(kind);
  // ReadRecording passes the same StreamOp for every step, so what the last one left has to be
  // cleared. The count of 1 stays for a pump with input, which makes it weigh as one pump in the
  // limit per frame.
  op->inputs.clear();
  op->delta = 0;
  op->count = 1;
  bool overlong = false;
  // Reads a count and refuses 0 as well as anything above `most`; the writer emits no empty runs.
  auto count = [&](uint32_t* out, uint32_t most) {
    if (!in.Varint(out, &overlong)) return *why = "the stream ends inside a step", false;
    if (overlong || *out == 0 || *out > most) return *why = "a step's count out of its range", false;
    return true;
  };
  switch (op->kind) {
    case StreamOp::Kind::Ticks: {
      uint32_t zigzag;
      if (!in.Varint(&zigzag, &overlong)) return *why = "the stream ends inside a step", false;
      if (overlong) return *why = "a clock step out of its range", false;
      op->delta = UnZigZag(zigzag);
      return count(&op->count, UINT32_MAX);
    }
    case StreamOp::Kind::Pumps:
      return count(&op->count, UINT32_MAX);
    case StreamOp::Kind::PumpWithInput: {
      uint32_t n;
      // n is held to kMostInputsPerPump before the resize, so damaged bytes cannot ask for a huge
      // list. It stays out of op->count, which counts pumps and not inputs.
      if (!count(&n, kMostInputsPerPump)) return false;
      op->inputs.resize(n);
      for (RecordedInput& input : op->inputs) {
        if (!ReadInput(in, &input, why)) return false;
      }
      return true;
    }
    case StreamOp::Kind::Loose:
      op->inputs.resize(1);
      return ReadInput(in, &op->inputs[0], why);
    case StreamOp::Kind::Flip:
    case StreamOp::Kind::End:
      return true;
  }
  *why = "a step of unknown kind " + std::to_string(kind);
  return false;
}

}  // namespace

bool RecordableEvent(uint8_t type) { return ShapeOf(type) != nullptr; }

// Compares all five fields, used or not, and `down` even for events. memcmp works here because an
// array of uint16_t has no padding.
bool RecordedInput::operator==(const RecordedInput& other) const {
  return kind == other.kind && code == other.code && down == other.down &&
         std::memcmp(field, other.field, sizeof field) == 0;
}

// Writes out the run being counted, if there is one. It has to come before any other step is
// appended, or the run would land after things that happened later.
void StreamWriter::Close() {
  if (openKind_ == StreamOp::Kind::Ticks) {
    bytes_.push_back(static_cast<uint8_t>(StreamOp::Kind::Ticks));
    PutVarint(bytes_, ZigZag(openDelta_));
    PutVarint(bytes_, openCount_);
  } else if (openKind_ == StreamOp::Kind::Pumps) {
    bytes_.push_back(static_cast<uint8_t>(StreamOp::Kind::Pumps));
    PutVarint(bytes_, openCount_);
  }
  openKind_ = StreamOp::Kind::End;
  // Pump relies on this zero: it opens a run and then adds one in the same way as for a run
  // already open.
  openCount_ = 0;
}

void StreamWriter::Ticks(uint32_t reading) {
  // The unsigned difference survives the clock wrapping: from 0xFFFFFFF0 to 0x10 is a step of 32.
  // The first reading is measured from 0, so readings 100, 116, 132, 132 become steps of 100 once,
  // 16 twice and 0 once.
  const int32_t delta = static_cast<int32_t>(reading - lastReading_);
  lastReading_ = reading;
  if (openKind_ == StreamOp::Kind::Ticks && openDelta_ == delta && openCount_ < UINT32_MAX) {
    ++openCount_;
    return;
  }
  Close();
  openKind_ = StreamOp::Kind::Ticks;
  openDelta_ = delta;
  openCount_ = 1;
}

void StreamWriter::Pump(const std::vector<RecordedInput>& inputs) {
  ++pumpsInFrame_;
  if (inputs.empty()) {
    // A full counter starts a second run, as the file holds counts of 32 bits.
    if (openKind_ != StreamOp::Kind::Pumps || openCount_ == UINT32_MAX) {
      Close();
      openKind_ = StreamOp::Kind::Pumps;
    }
    ++openCount_;
    return;
  }
  Close();
  // A pump that delivered more than a step holds is split; the replay delivers the rest with
  // loose steps before anything else runs, as the pump did.
  const size_t first = inputs.size() < kMostInputsPerPump ? inputs.size() : kMostInputsPerPump;
  bytes_.push_back(static_cast<uint8_t>(StreamOp::Kind::PumpWithInput));
  PutVarint(bytes_, static_cast<uint32_t>(first));
  for (size_t i = 0; i < first; ++i) PutInput(bytes_, inputs[i]);
  // With 5000 inputs, 4096 go into the pump step and 904 follow as loose ones; the whole still
  // counts as one pump of the frame.
  for (size_t i = first; i < inputs.size(); ++i) Loose(inputs[i]);
}

void StreamWriter::Loose(const RecordedInput& input) {
  Close();
  bytes_.push_back(static_cast<uint8_t>(StreamOp::Kind::Loose));
  PutInput(bytes_, input);
}

// A flip ends the frame, so the pump count starts again, just as ReadRecording restarts its own at
// each flip.
void StreamWriter::Flip() {
  Close();
  bytes_.push_back(static_cast<uint8_t>(StreamOp::Kind::Flip));
  ++frames_;
  pumpsInFrame_ = 0;
}

// Must be the last call on a writer: ReadRecording refuses a stream with any step after this one.
void StreamWriter::End() {
  Close();
  bytes_.push_back(static_cast<uint8_t>(StreamOp::Kind::End));
}

std::vector<uint8_t> StreamWriter::Bytes() const {
  // Works on a copy so that the open run is included in the result while the run in this writer
  // can go on growing. size() leaves that open run out.
  StreamWriter copy = *this;
  copy.Close();
  return copy.bytes_;
}

bool StreamReader::Next(StreamOp* op, std::string* why) {
  Cursor in(bytes_->data() + at_, bytes_->size() - at_);
  if (!ReadStep(in, op, why)) return false;
  // Moves on only after a whole step was read; after a failure the reader still stands at the
  // start of the bad one, and *op may be half filled.
  at_ += in.at();
  return true;
}

std::vector<uint8_t> WriteRecording(const RecordingHeader& header, const std::vector<uint8_t>& stream) {
  std::vector<uint8_t> out(kRecordingMagic, kRecordingMagic + sizeof kRecordingMagic);
  Put16(out, kRecordingFormat);
  PutText(out, header.game, kMostRecordedNameBytes);
  PutText(out, header.version, kMostRecordedNameBytes);
  Put64(out, header.dataHash);
  Put32(out, header.seed);
  out.push_back(header.keyMode);
  Put32(out, header.frames);
  // Longer lists are cut to the limits, because ReadRecording refuses a file that claims more
  // entries.
  const size_t bindings =
      header.bindings.size() < kMostRecordedBindings ? header.bindings.size() : kMostRecordedBindings;
  Put16(out, static_cast<uint16_t>(bindings));
  for (size_t i = 0; i < bindings; ++i) {
    Put16(out, header.bindings[i].key);
    out.push_back(header.bindings[i].button < 0 ? kNoButton : static_cast<uint8_t>(header.bindings[i].button));
  }
  const size_t options =
      header.playOptions.size() < kMostRecordedOptions ? header.playOptions.size() : kMostRecordedOptions;
  out.push_back(static_cast<uint8_t>(options));
  // At most 255 bytes, the largest length that PutText's single byte can hold.
  for (size_t i = 0; i < options; ++i) PutText(out, header.playOptions[i], kMostRecordedOptionBytes - 1);
  Put32(out, static_cast<uint32_t>(stream.size()));
  out.insert(out.end(), stream.begin(), stream.end());
  // Covers everything so far, magic and stream included; it is computed before Put64 appends to
  // `out`.
  Put64(out, Sum(out.data(), out.size()));
  return out;
}

bool ReadRecording(const uint8_t* data, size_t size, RecordingHeader* header, std::vector<uint8_t>* stream,
                   std::string* why) {
  Cursor in(data, size);
  const uint8_t* magic;
  uint16_t format;
  if (!in.Bytes(sizeof kRecordingMagic, &magic) || std::memcmp(magic, kRecordingMagic, sizeof kRecordingMagic) != 0) {
    return *why = "not a recording", false;
  }
  if (!in.U16(&format)) return *why = "truncated", false;
  // Checked ahead of the size and the other fields, so that a file of another format is reported
  // as that and not as damaged.
  if (format != kRecordingFormat) return *why = "unknown format version " + std::to_string(format), false;
  if (size > kMostRecordingBytes) return *why = "larger than " + std::to_string(kMostRecordingBytes) + " bytes", false;

  // Filled aside and moved out at the very end, so a refused file leaves the caller's header and
  // stream as they were.
  RecordingHeader h;
  const auto text = [&](size_t most, std::string* out, const char* what) {
    const Field field = ReadText(in, most, out);
    if (field == Field::Short) return *why = "truncated", false;
    if (field == Field::Bad) return *why = std::string("damaged: ") + what + " is not a short printable text", false;
    return true;
  };
  if (!text(kMostRecordedNameBytes, &h.game, "the game's name") ||
      !text(kMostRecordedNameBytes, &h.version, "the program's version")) {
    return false;
  }
  uint16_t bindings;
  if (!in.U64(&h.dataHash) || !in.U32(&h.seed) || !in.U8(&h.keyMode) || !in.U32(&h.frames) || !in.U16(&bindings)) {
    return *why = "truncated", false;
  }
  if (h.keyMode > 1) return *why = "damaged: an unknown key mode", false;
  if (h.frames > kMostFrames) return *why = "damaged: a frame count out of its range", false;
  if (bindings > kMostRecordedBindings) return *why = "damaged: too many key bindings", false;
  for (uint16_t i = 0; i < bindings; ++i) {
    uint16_t key;
    uint8_t button;
    if (!in.U16(&key) || !in.U8(&button)) return *why = "truncated", false;
    if (key == 0 || key >= SDLK_LAST || (button != kNoButton && button >= 19)) {
      return *why = "damaged: a key binding out of its range", false;
    }
    h.bindings.push_back({key, static_cast<int16_t>(button == kNoButton ? -1 : button)});
  }
  uint8_t options;
  if (!in.U8(&options)) return *why = "truncated", false;
  if (options > kMostRecordedOptions) return *why = "damaged: too many options", false;
  for (uint8_t i = 0; i < options; ++i) {
    h.playOptions.emplace_back();
    if (!text(kMostRecordedOptionBytes - 1, &h.playOptions.back(), "an option")) return false;
  }
  uint32_t streamSize;
  const uint8_t* streamBytes;
  uint64_t sum;
  // The claimed size must fit in the bytes that are left, which bounds the copy made further down.
  if (!in.U32(&streamSize) || !in.Bytes(streamSize, &streamBytes)) return *why = "truncated", false;
  // Marks the end of the summed bytes before the sum itself is read, matching what WriteRecording
  // had in `out` at that point.
  const size_t summed = in.at();
  if (!in.U64(&sum)) return *why = "truncated", false;
  if (in.left() != 0) return *why = "damaged: bytes after the end", false;
  if (sum != Sum(data, summed)) return *why = "damaged: its check sum does not match", false;

  // Every step is read once here, so that a replay never meets a bad one half-way.
  std::vector<uint8_t> s(streamBytes, streamBytes + streamSize);
  StreamReader reader(&s);
  StreamOp op;
  uint32_t frames = 0;
  // 64 bits wide because one step may count up to UINT32_MAX pumps; checked after each step, the
  // total cannot wrap.
  uint64_t pumps = 0;  // in the frame being read
  bool ended = false;
  while (!reader.AtEnd()) {
    std::string fault;
    if (ended) return *why = "damaged: steps after the end", false;
    if (!reader.Next(&op, &fault)) return *why = "damaged: " + fault, false;
    if (op.kind == StreamOp::Kind::Pumps || op.kind == StreamOp::Kind::PumpWithInput) pumps += op.count;
    if (pumps > kMostPumpsPerFrame) return *why = "damaged: a frame with too many pumps", false;
    if (op.kind == StreamOp::Kind::Flip) {
      pumps = 0;
      // One frame too many is enough to stop; the comparison after the loop then reports it.
      if (++frames > h.frames) break;
    }
    // An End step may be absent: a stream that simply stops passes if its frames agree with the
    // header.
    ended = op.kind == StreamOp::Kind::End;
  }
  if (frames != h.frames) return *why = "damaged: the frame count does not match its frames", false;
  *header = std::move(h);
  *stream = std::move(s);
  return true;
}

}  // namespace platform
