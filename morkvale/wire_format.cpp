// The messages between a server and its remote players: writers and checked readers.
#include "morkvale/wire_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "morkvale/server.h"
#include "morkvale/sight_shape.h"
#include "platform/byte_order.h"

namespace morkvale {

namespace {

// Converts messages between structs and byte buffers with fixed offsets and little-endian numbers,
// and builds the data sum and refusal texts that go into them. Each writer fills a buffer its
// caller provides and returns the length used. Each reader checks size and type before it touches
// later bytes, and writes its result once the checks have passed, so a refused message leaves the
// caller's struct as it was. Move and View go without the magic that the other messages carry
// after the type byte.
constexpr uint32_t kSumStart = 2166136261u;  // FNV-1a
constexpr uint32_t kSumPrime = 16777619u;

// Takes the running sum and returns it, so chained calls give the same result as one call over the
// joined bytes.
uint32_t AddToSum(uint32_t sum, const uint8_t* bytes, size_t size) {
  for (size_t i = 0; i < size; ++i) sum = (sum ^ bytes[i]) * kSumPrime;
  return sum;
}

// Has to pass before a field is handled as a C string, or the string functions could run past its
// end.
bool Terminated(const char* text, size_t size) { return std::memchr(text, '\0', size) != nullptr; }

// A text field that may be shown or logged: terminated within its bytes, printable before the NUL.
bool IsTextField(const char* field, size_t size) { return Terminated(field, size) && IsPrintableText(field); }
// A name field: such a text of at most a name's length.
bool IsNameField(const char* field) { return IsTextField(field, kNameSize) && IsPlayerName(field); }

// The start of a message: its type, and for the handshake the magic after it.
bool Starts(const uint8_t* data, size_t size, size_t expected, MessageType type) {
  // The exact size makes the fixed offsets read afterwards valid, HasMagic's four bytes included;
  // callers therefore test this first.
  return data && size == expected && data[0] == static_cast<uint8_t>(type);
}

bool HasMagic(const uint8_t* data) { return platform::ReadLe32(data + 1) == kWireMagic; }

uint8_t* PutHeader(MessageType type, uint8_t* out) {
  out[0] = static_cast<uint8_t>(type);
  platform::WriteLe32(out + 1, kWireMagic);
  // Fields start at offset 5, after one type byte and four of magic; the readers use data + 5 to
  // match.
  return out + 5;
}

}  // namespace

// Looks at the first byte alone; the message's reader still has to check the rest.
uint8_t TypeOf(const uint8_t* data, size_t size) { return data && size > 0 ? data[0] : 0; }

size_t WriteHello(const Hello& hello, uint8_t* out) {
  uint8_t* p = PutHeader(MessageType::Hello, out);
  platform::WriteLe16(p, hello.protocol);
  p += 2;
  // Text fields are copied at full width, with the bytes after the NUL, so each later field keeps
  // its offset.
  std::memcpy(p, hello.version, kVersionTextSize);
  p += kVersionTextSize;
  platform::WriteLe32(p, hello.dataSum);
  p += 4;
  std::memcpy(p, hello.password, kPasswordSize);
  p += kPasswordSize;
  std::memcpy(p, hello.name, kNameSize);
  return kHelloSize;
}

bool ReadHello(const uint8_t* data, size_t size, Hello* hello) {
  if (!Starts(data, size, kHelloSize, MessageType::Hello) || !HasMagic(data)) return false;
  const uint8_t* p = data + 5;
  Hello h;
  h.protocol = platform::ReadLe16(p);
  p += 2;
  std::memcpy(h.version, p, kVersionTextSize);
  p += kVersionTextSize;
  h.dataSum = platform::ReadLe32(p);
  p += 4;
  std::memcpy(h.password, p, kPasswordSize);
  p += kPasswordSize;
  std::memcpy(h.name, p, kNameSize);
  // The version reaches the refusal's text and the host's log; the password is only compared.
  if (!IsTextField(h.version, kVersionTextSize) || !Terminated(h.password, kPasswordSize) || !IsNameField(h.name))
    return false;
  *hello = h;
  return true;
}

bool ReadHelloProtocol(const uint8_t* data, size_t size, uint16_t* protocol) {
  // Accepts a range of sizes where ReadHello wants one, so the protocol number can be read from a
  // Hello whose later layout differs. Type, magic and protocol must therefore keep their places.
  if (!data || size < kHelloProtocolEnd || size > kLargestMessage ||
      data[0] != static_cast<uint8_t>(MessageType::Hello) || !HasMagic(data))
    return false;
  *protocol = platform::ReadLe16(data + 5);
  return true;
}

size_t WriteWelcome(const Welcome& welcome, uint8_t* out) {
  uint8_t* p = PutHeader(MessageType::Welcome, out);
  p[0] = welcome.slot;
  platform::WriteLe16(p + 1, welcome.turnGapMs);
  return kWelcomeSize;
}

bool ReadWelcome(const uint8_t* data, size_t size, Welcome* welcome) {
  if (!Starts(data, size, kWelcomeSize, MessageType::Welcome) || !HasMagic(data)) return false;
  Welcome w;
  w.slot = data[5];
  w.turnGapMs = platform::ReadLe16(data + 6);
  // The slot must be below kClientSlots, and a turn gap of zero is refused.
  if (w.slot >= kClientSlots || w.turnGapMs == 0) return false;
  *welcome = w;
  return true;
}

size_t WriteRefusal(const RefusalMessage& refusal, uint8_t* out) {
  uint8_t* p = PutHeader(MessageType::Refusal, out);
  p[0] = static_cast<uint8_t>(refusal.reason);
  std::memcpy(p + 1, refusal.text, kReasonSize);
  return kRefusalSize;
}

bool ReadRefusal(const uint8_t* data, size_t size, RefusalMessage* refusal) {
  if (!Starts(data, size, kRefusalSize, MessageType::Refusal) || !HasMagic(data)) return false;
  RefusalMessage r;
  const uint8_t reason = data[5];
  // Checked as a number before the cast, so r.reason stays between Full and Last.
  if (reason < static_cast<uint8_t>(Refusal::Full) || reason > static_cast<uint8_t>(Refusal::Last)) return false;
  r.reason = static_cast<Refusal>(reason);
  std::memcpy(r.text, data + 6, kReasonSize);
  if (!IsTextField(r.text, kReasonSize)) return false;  // shown on the page and standard error
  *refusal = r;
  return true;
}

size_t WriteView(const View& view, uint8_t* out) {
  uint8_t* p = out;
  *p++ = static_cast<uint8_t>(MessageType::View);
  *p++ = view.slot;
  platform::WriteLe32(p, view.moveSequence);
  p += 4;
  *p++ = view.moveTaken;
  for (const RosterEntry& entry : view.roster) {
    *p++ = entry.present;
    platform::WriteLe16(p, entry.roundTripMs);
    p += 2;
  }
  // The clamped length is used for the field, the copy and the returned size, so the three agree
  // even when packetLength is too large.
  const size_t length = std::min<size_t>(view.packetLength, kLargestPacket);
  platform::WriteLe16(p, static_cast<uint16_t>(length));
  p += 2;
  // The two level fields travel ahead of the packet, whose length varies, and so have a fixed
  // offset in the message.
  std::memcpy(p, view.bytes + kLevelLargestX, 2 * kLevelFieldSize);
  p += 2 * kLevelFieldSize;
  std::memcpy(p, view.bytes, length);
  return kViewFixedSize + length;
}

bool ReadView(const uint8_t* data, size_t size, View* view) {
  // With kViewFixedSize bytes present, the fields up to the packet can be read without further
  // size tests.
  if (!data || size < kViewFixedSize || size > kLargestViewSize || data[0] != static_cast<uint8_t>(MessageType::View))
    return false;
  const uint8_t* p = data + 1;
  const uint8_t slot = *p++;
  const uint32_t sequence = platform::ReadLe32(p);
  p += 4;
  const uint8_t taken = *p++;
  if (slot >= kClientSlots || taken >= kMoveCodes) return false;
  RosterEntry roster[kClientSlots];
  for (RosterEntry& entry : roster) {
    entry.present = *p++;
    entry.roundTripMs = platform::ReadLe16(p);
    p += 2;
    if (entry.present > 1) return false;
  }
  // A packet's length: its header, whole cell records and the attributes; the message's size.
  const size_t length = platform::ReadLe16(p);
  p += 2;
  // The lower bound comes first because the subtraction would wrap for a shorter length. The exact
  // size test keeps the copy of the packet inside the message.
  if (length < static_cast<size_t>(kSmallestPacket) || length > static_cast<size_t>(kLargestPacket) ||
      (length - kSmallestPacket) % kCellRecordSize != 0 || size != kViewFixedSize + length)
    return false;
  // Zeroed so that bytes covered by neither copy hold 0 instead of leftovers.
  uint8_t bytes[kViewBytes] = {};
  std::memcpy(bytes + kLevelLargestX, p, 2 * kLevelFieldSize);
  p += 2 * kLevelFieldSize;
  std::memcpy(bytes, p, length);
  // The fields the client reads from the turn's bytes: a sight the shape knows and a level the
  // client can remember.
  if (bytes[kPacketSight] > kMaxSight) return false;
  // These are largest coordinates, not counts, so a value equal to the width or height is already
  // one too many.
  if (platform::ReadLe16(bytes + kLevelLargestX) >= kLevelWidth || platform::ReadLe16(bytes + kLevelLargestY) >= kLevelHeight)
    return false;
  view->slot = slot;
  view->moveSequence = sequence;
  view->moveTaken = taken;
  view->packetLength = static_cast<uint16_t>(length);
  std::memcpy(view->roster, roster, sizeof roster);
  std::memcpy(view->bytes, bytes, kViewBytes);
  return true;
}

size_t WriteMove(const Move& move, uint8_t* out) {
  out[0] = static_cast<uint8_t>(MessageType::Move);
  platform::WriteLe32(out + 1, move.sequence);
  out[5] = move.code;
  return kMoveSize;
}

bool ReadMove(const uint8_t* data, size_t size, Move* move) {
  // A bad code does not reject the message: code 9 is taken as 0 and the sequence number still
  // reaches the caller.
  if (!Starts(data, size, kMoveSize, MessageType::Move)) return false;
  move->sequence = platform::ReadLe32(data + 1);
  move->code = data[5] < kMoveCodes ? data[5] : 0;  // an unknown move code means stay
  return true;
}

size_t WriteNames(const PlayerNames& names, uint8_t* out) {
  uint8_t* p = PutHeader(MessageType::Names, out);
  for (const char* name : names.name) {
    std::memcpy(p, name, kNameSize);
    p += kNameSize;
  }
  return kNamesSize;
}

// One bad name refuses the whole list, and the names held before stay.
bool ReadNames(const uint8_t* data, size_t size, PlayerNames* names) {
  if (!Starts(data, size, kNamesSize, MessageType::Names) || !HasMagic(data)) return false;
  PlayerNames n;
  const uint8_t* p = data + 5;
  for (char* name : n.name) {
    std::memcpy(name, p, kNameSize);
    p += kNameSize;
    if (!IsNameField(name)) return false;
  }
  *names = n;
  return true;
}

std::string ShownName(const char* name, int slot) {
  // A null or empty name falls back to the slot number: slot 2 gives "PLAYER 2".
  if (name && name[0] != '\0') return name;
  return "PLAYER " + std::to_string(slot);
}

uint32_t DataSum(const TileTable& tiles, const LevelMap& level) {
  // Covers what affects drawing and blocking; tile names and the tile count are left out, so
  // tables differing just there give equal sums. The order of the calls is part of the result.
  uint32_t sum = kSumStart;
  sum = AddToSum(sum, tiles.glyph, sizeof tiles.glyph);
  sum = AddToSum(sum, tiles.color, sizeof tiles.color);
  sum = AddToSum(sum, tiles.blocking, sizeof tiles.blocking);
  sum = AddToSum(sum, &level.tile[0][0], sizeof level.tile);
  uint8_t sizes[4];
  // Written as little-endian bytes, so machines of either byte order get the same sum.
  platform::WriteLe16(sizes, static_cast<uint16_t>(level.largestX));
  platform::WriteLe16(sizes + 2, static_cast<uint16_t>(level.largestY));
  return AddToSum(sum, sizes, sizeof sizes);
}

void DescribeRefusal(Refusal reason, const char* theirs, const char* ours, char* text) {
  // Clears the whole field because WriteRefusal sends all of it, including the bytes after the
  // text. snprintf cuts a long text and still ends it with a NUL.
  std::memset(text, 0, kReasonSize);
  switch (reason) {
    case Refusal::Full: std::snprintf(text, kReasonSize, "the dungeon is full"); break;
    case Refusal::ProtocolVersion:
      std::snprintf(text, kReasonSize, "network protocol %s, the host's is %s", theirs, ours);
      break;
    case Refusal::GameVersion: std::snprintf(text, kReasonSize, "game version %s, the host's is %s", theirs, ours); break;
    case Refusal::GameData: std::snprintf(text, kReasonSize, "game data %s, the host's is %s", theirs, ours); break;
    case Refusal::Password: std::snprintf(text, kReasonSize, "wrong password"); break;
  }
}

}  // namespace morkvale
