// The turn log: kept while a game runs, written whole, read back with every field checked.
#include "morkvale/turn_log.h"

#include <cstring>

#include "platform/byte_order.h"
#include "platform/file_read.h"

namespace morkvale {

namespace {

// Keeps a game's joins, leaves and turns as a growing string of bytes and converts it to a file
// and back. While a game runs, Joined, Left and Turn append records to the body once Room has
// granted the space; Encode then puts the header before the body and a hash after it.
// DecodeTurnLog checks the hash first, then walks the fields with a Reader and the records with
// ReadEvent. A turn stores moves just for the slots in its mask, so writer and reader must change
// together.
constexpr char kWord[4] = {'M', 'V', 'T', 'L'};
constexpr int kMostNameLength = 16;
constexpr int kRandomPositions = 1024;
constexpr int kMoveCodeCount = 9;
constexpr int kCheckSize = 4;

uint32_t Fnv1a(const uint8_t* bytes, size_t size) {
  uint32_t hash = 0x811C9DC5u;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x01000193u;
  return hash;
}

// Bytes above 127 fail whether char is signed (they are negative) or not (they exceed '~'). An
// empty text passes.
bool Printable(const std::string& text) {
  for (const char c : text)
    if (c < ' ' || c > '~') return false;
  return true;
}

void Put8(std::string& out, unsigned value) { out += static_cast<char>(value & 0xFF); }
void Put16(std::string& out, uint16_t value) {
  uint8_t b[2];
  platform::WriteLe16(b, value);
  out.append(reinterpret_cast<const char*>(b), sizeof b);
}
void Put32(std::string& out, uint32_t value) {
  uint8_t b[4];
  platform::WriteLe32(b, value);
  out.append(reinterpret_cast<const char*>(b), sizeof b);
}
// Cuts the text before writing its length, so the length byte always matches the characters that
// follow.
void PutText(std::string& out, const std::string& text, size_t longest) {
  const std::string kept = text.substr(0, longest);
  Put8(out, static_cast<unsigned>(kept.size()));
  out += kept;
}

// Reads fields in order; once a read runs past the end or a check fails, it stays failed.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Take(size_t n) {
    // Compares with the bytes left instead of adding n to at_, which could overflow. at_ never
    // passes size_, so the subtraction cannot wrap.
    if (!ok_ || size_ - at_ < n) return Fail("cut short");
    at_ += n;
    return true;
  }
  // A failed read yields 0, so callers may read several fields in a row and test Ok once before
  // they use them.
  uint8_t U8() { return Take(1) ? data_[at_ - 1] : 0; }
  uint16_t U16() { return Take(2) ? platform::ReadLe16(data_ + at_ - 2) : 0; }
  uint32_t U32() { return Take(4) ? platform::ReadLe32(data_ + at_ - 4) : 0; }
  uint64_t U64() { return Take(8) ? platform::ReadLe64(data_ + at_ - 8) : 0; }
  std::string Text(size_t longest, const char* what) {
    const size_t length = U8();
    if (!ok_) return "";
    if (length > longest) {
      Fail(what);
      return "";
    }
    if (!Take(length)) return "";
    std::string text(reinterpret_cast<const char*>(data_ + at_ - length), length);
    if (!Printable(text)) Fail(what);
    return text;
  }
  bool Fail(const std::string& why) {
    // The first reason stays: later failures are mostly consequences of it.
    if (ok_) reason_ = why;
    ok_ = false;
    return false;
  }
  bool Ok() const { return ok_; }
  size_t At() const { return at_; }
  size_t Left() const { return size_ - at_; }
  const std::string& Reason() const { return reason_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
  bool ok_ = true;
  std::string reason_;
};

int CountBits(unsigned mask) {
  int n = 0;
  // Each round clears the lowest set bit: 1011 becomes 1010, 1000, then 0, which makes three.
  for (; mask != 0; mask &= mask - 1) ++n;
  return n;
}

// One record of the body; `inPlay` follows the joins and leaves.
bool ReadEvent(Reader& in, unsigned& inPlay, LogEvent* event) {
  const uint8_t kind = in.U8();
  if (!in.Ok()) return false;
  if (kind == static_cast<uint8_t>(LogEvent::Kind::Turn)) {
    event->kind = LogEvent::Kind::Turn;
    event->randomPosition = in.U16();
    event->inPlay = in.U8();
    if (!in.Ok()) return false;
    if (event->randomPosition >= kRandomPositions) return in.Fail("random position out of range");
    // The mask is stored with each turn although the joins and leaves already imply it; a mismatch
    // shows that the records contradict each other before the mask decides how many move bytes
    // follow.
    if (event->inPlay != inPlay) return in.Fail("slots in play do not follow the joins");
    for (int s = 0; s < kClientSlots; ++s) {
      if ((inPlay & (1u << s)) == 0) continue;
      event->moves[s] = in.U8();
      if (in.Ok() && event->moves[s] >= kMoveCodeCount) return in.Fail("move code out of range");
    }
    return in.Ok();
  }
  if (kind == static_cast<uint8_t>(LogEvent::Kind::Join)) {
    event->kind = LogEvent::Kind::Join;
    event->slot = in.U8();
    event->x = in.U8();
    event->y = in.U8();
    event->name = in.Text(kMostNameLength, "bad player name");
    if (!in.Ok()) return false;
    // The range test must come first: a slot byte can be as high as 255, and shifting by that much
    // is undefined.
    if (event->slot >= kClientSlots || (inPlay & (1u << event->slot)) != 0) return in.Fail("join of a slot in play");
    inPlay |= 1u << event->slot;
    return true;
  }
  if (kind == static_cast<uint8_t>(LogEvent::Kind::Leave)) {
    event->kind = LogEvent::Kind::Leave;
    event->slot = in.U8();
    if (!in.Ok()) return false;
    if (event->slot >= kClientSlots || (inPlay & (1u << event->slot)) == 0) return in.Fail("leave of a free slot");
    inPlay &= ~(1u << event->slot);
    return true;
  }
  return in.Fail("unknown record");
}

}  // namespace

TurnLog::TurnLog(const TurnLogHeader& header) : header_(header) {}

// Once a record does not fit, full_ stays set and smaller ones are refused too, so the body is an
// unbroken start of the game. The fixed fields with a 31-character version take 63 bytes and four
// full names 68, within the 132 reserved.
bool TurnLog::Room(size_t bytes) {
  // The header, the names and the check take at most this much beside the body.
  constexpr size_t kMostHeaderBytes = 64 + kClientSlots * (kMostNameLength + 1);
  if (full_ || kMostHeaderBytes + body_.size() + bytes > kMostTurnLogBytes) full_ = true;
  return !full_;
}

void TurnLog::Joined(int slot, int x, int y, const std::string& name) {
  // Asks for the longest case, 4 + 16 + 1 = 21 bytes, whatever the name's real length.
  if (slot < 0 || slot >= kClientSlots || !Room(4 + kMostNameLength + 1)) return;
  Put8(body_, static_cast<unsigned>(LogEvent::Kind::Join));
  Put8(body_, static_cast<unsigned>(slot));
  Put8(body_, static_cast<unsigned>(x));
  Put8(body_, static_cast<unsigned>(y));
  PutText(body_, Printable(name) ? name : "", kMostNameLength);
}

void TurnLog::Left(int slot) {
  if (slot < 0 || slot >= kClientSlots || !Room(2)) return;
  Put8(body_, static_cast<unsigned>(LogEvent::Kind::Leave));
  Put8(body_, static_cast<unsigned>(slot));
}

void TurnLog::Turn(uint16_t randomPosition, uint8_t inPlay, const uint8_t moves[kClientSlots]) {
  // Kind, position and mask take 4 bytes and the moves at most 4. With slots 0 and 2 in play (mask
  // 5) the record uses 6.
  if (!Room(4 + kClientSlots)) return;
  Put8(body_, static_cast<unsigned>(LogEvent::Kind::Turn));
  Put16(body_, randomPosition);
  Put8(body_, inPlay);
  for (int s = 0; s < kClientSlots; ++s)
    if (inPlay & (1u << s)) Put8(body_, moves[s]);
  // Counted only when the record was written, since the reader compares this number with the
  // records it finds.
  ++turns_;
}

std::string TurnLog::Encode() const {
  std::string out(kWord, sizeof kWord);
  Put16(out, kTurnLogFormat);
  PutText(out, header_.programVersion, kMostVersionLength);
  Put32(out, header_.dataSum);
  uint8_t time[8];
  platform::WriteLe64(time, static_cast<uint64_t>(header_.startTime));
  out.append(reinterpret_cast<const char*>(time), sizeof time);
  // Clamped so that the loop below stays inside names and the reader accepts the count.
  const int players = header_.localPlayers < 0              ? 0
                      : header_.localPlayers > kClientSlots ? kClientSlots
                                                            : header_.localPlayers;
  Put8(out, static_cast<unsigned>(players));
  for (int s = 0; s < players; ++s) PutText(out, Printable(header_.names[s]) ? header_.names[s] : "", kMostNameLength);
  Put32(out, turns_);
  Put32(out, static_cast<uint32_t>(body_.size()));
  out += body_;
  // Must come last, as the hash covers all bytes written so far.
  Put32(out, Fnv1a(reinterpret_cast<const uint8_t*>(out.data()), out.size()));
  return out;
}

bool DecodeTurnLog(const uint8_t* data, size_t size, TurnLogContents* log, std::string* reason, bool keepEvents) {
  *log = TurnLogContents{};
  auto fail = [reason](const std::string& why) {
    if (reason) *reason = why;
    return false;
  };
  // *log is filled while fields are read, so after a false return it may hold part of a recording.
  if (size > kMostTurnLogBytes) return fail("too large");
  if (size < sizeof kWord || std::memcmp(data, kWord, sizeof kWord) != 0) return fail("not a recording");
  if (size < sizeof kWord + kCheckSize) return fail("cut short");
  // The check first: a damaged byte anywhere is named as such, not as whatever it happens to break.
  const size_t checked = size - kCheckSize;
  if (platform::ReadLe32(data + checked) != Fnv1a(data, checked)) return fail("damaged (check sum)");
  Reader in(data, checked);
  in.Take(sizeof kWord);
  const uint16_t format = in.U16();
  if (in.Ok() && format != kTurnLogFormat) return fail("format " + std::to_string(format) + " unknown");
  TurnLogHeader& header = log->header;
  header.programVersion = in.Text(kMostVersionLength, "bad version");
  if (in.Ok() && header.programVersion.empty()) in.Fail("bad version");
  header.dataSum = in.U32();
  header.startTime = static_cast<int64_t>(in.U64());
  header.localPlayers = in.U8();
  if (in.Ok() && header.localPlayers > kClientSlots) in.Fail("too many players");
  // The Ok test also keeps the loop from indexing past names when the count above was refused.
  for (int s = 0; s < header.localPlayers && in.Ok(); ++s)
    header.names[s] = in.Text(kMostNameLength, "bad player name");
  const uint32_t turns = in.U32();
  const uint32_t bodySize = in.U32();
  if (!in.Ok()) return fail(in.Reason());
  // The body has to end exactly where the check begins; spare bytes are refused like missing ones.
  if (bodySize != in.Left()) return fail("body size wrong");
  // Sets one bit per starting player: 2 players give (1 << 2) - 1 = 3, slots 0 and 1.
  unsigned inPlay = (1u << header.localPlayers) - 1;
  int mostPlayers = header.localPlayers;
  while (in.Left() > 0) {
    LogEvent event;
    if (!ReadEvent(in, inPlay, &event)) return fail(in.Reason());
    if (event.kind == LogEvent::Kind::Turn) ++log->turns;
    // ReadEvent has already updated the mask, so a join counts at once.
    if (CountBits(inPlay) > mostPlayers) mostPlayers = CountBits(inPlay);
    if (keepEvents) log->events.push_back(std::move(event));
  }
  if (log->turns != turns) return fail("turn count wrong");
  log->mostPlayers = mostPlayers;
  return true;
}

bool ReadTurnLogFile(const std::string& path, TurnLogContents* log, std::string* reason, bool keepEvents) {
  *log = TurnLogContents{};
  std::string bytes;
  if (!platform::ReadSmallFile(path, kMostTurnLogBytes, &bytes, reason)) return false;
  return DecodeTurnLog(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), log, reason, keepEvents);
}

}  // namespace morkvale
