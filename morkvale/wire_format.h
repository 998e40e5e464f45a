// What travels between a morkvale server and its remote players, one ENet packet per message:
// the join handshake (hello, welcome, refusal), the players' names, the view of every turn and the
// player's move.
// Every reader takes the bytes exactly as they arrived and accepts them only when the size and
// every field are right; a refused message is dropped by the caller and counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "morkvale/data_files.h"
#include "morkvale/mailboxes.h"
#include "morkvale/tile_table.h"

namespace morkvale {

constexpr uint16_t kDefaultPort = 27960;     // UDP; the port a host opens to its friends
constexpr uint16_t kProtocolVersion = 3;     // raised whenever a message's layout changes
constexpr uint32_t kWireMagic = 0x4C564B4D;  // "MKVL", little-endian
constexpr int kChannelHandshake = 0;         // reliable: hello, welcome, refusal, names
constexpr int kChannelTurns = 1;             // unreliable and sequenced: views and moves
constexpr int kChannels = 2;
constexpr int kVersionTextSize = 16;  // the game's version, NUL-padded
constexpr int kPasswordSize = 32;     // at most 31 characters and a NUL
constexpr int kReasonSize = 64;       // a refusal's reason, NUL-padded
constexpr int kNameSize = kPlayerNameLength + 1;  // a player's name, printable, NUL-padded
// The bytes of a slot's mailbox that carry a turn: the packet and the level's size beside it.
constexpr int kViewBytes = kPacketSent;

enum class MessageType : uint8_t { Hello = 1, Welcome = 2, Refusal = 3, View = 4, Move = 5, Names = 6 };

enum class Refusal : uint8_t {
  Full = 1,
  ProtocolVersion = 2,
  GameVersion = 3,
  GameData = 4,
  Password = 5,
  Last = Password,
};

struct Hello {
  uint16_t protocol = kProtocolVersion;
  char version[kVersionTextSize] = {};
  uint32_t dataSum = 0;  // DataSum of the joiner's tiles and map
  char password[kPasswordSize] = {};
  char name[kNameSize] = {};  // the player's name, "" for none
};

struct Welcome {
  uint8_t slot = 0;
  uint16_t turnGapMs = 0;
};

struct RefusalMessage {
  Refusal reason = Refusal::Full;
  char text[kReasonSize] = {};  // names the difference, for the player to read
};

// The name of every slot's player ("" for none or an empty slot), reliable on the handshake
// channel after the welcome and again whenever a player joins or leaves. Names travel apart from
// the views so that a turn's bytes on the wire stay as they were.
struct PlayerNames {
  char name[kClientSlots][kNameSize] = {};
};

// Who is in the dungeon, as every view tells it.
struct RosterEntry {
  uint8_t present = 0;
  uint16_t roundTripMs = 0;
};

// A turn's view of one player: what the slot's mailbox holds after the turn, but for the bytes
// after the packet, left there from longer packets, which no client reads: they stay off the
// wire and are zero on the joined side.
struct View {
  uint8_t slot = 0;
  uint32_t moveSequence = 0;  // the newest move the server has taken from this player
  uint8_t moveTaken = 0;      // the move code this turn took from this player (0: none)
  RosterEntry roster[kClientSlots] = {};
  uint16_t packetLength = 0;       // the bytes of the packet at the start of `bytes`
  uint8_t bytes[kViewBytes] = {};  // the packet, then the level's size at kLevelLargestX
};

struct Move {
  uint32_t sequence = 0;  // counts the player's presses; each is taken at most once
  uint8_t code = 0;       // 0 stay, 1..8 a pad direction + 1; anything else is read as stay
};

constexpr size_t kHelloSize = 1 + 4 + 2 + kVersionTextSize + 4 + kPasswordSize + kNameSize;
// Every hello, of any protocol version, starts with its type, the magic and the version.
constexpr size_t kHelloProtocolEnd = 1 + 4 + 2;
constexpr size_t kWelcomeSize = 1 + 4 + 1 + 2;
constexpr size_t kRefusalSize = 1 + 4 + 1 + kReasonSize;
constexpr size_t kRosterEntrySize = 3;
// A view: its fields, the packet's length and the level's size, then the packet.
constexpr size_t kViewFixedSize = 1 + 1 + 4 + 1 + kRosterEntrySize * kClientSlots + 2 + 2 * kLevelFieldSize;
constexpr size_t kLargestViewSize = kViewFixedSize + kLargestPacket;
// The shortest packet: its header and the attributes, no cell listed.
constexpr int kSmallestPacket = kPacketCells + kAttributeCount;
constexpr size_t kMoveSize = 1 + 4 + 1;
constexpr size_t kNamesSize = 1 + 4 + kNameSize * kClientSlots;
constexpr size_t kLargestMessage = kLargestViewSize;

// The type a message claims by its first byte; 0 for an empty one.
uint8_t TypeOf(const uint8_t* data, size_t size);

// Writers: fill `out` (at least the message's size) and return the bytes written.
size_t WriteHello(const Hello& hello, uint8_t* out);
size_t WriteWelcome(const Welcome& welcome, uint8_t* out);
size_t WriteRefusal(const RefusalMessage& refusal, uint8_t* out);
size_t WriteView(const View& view, uint8_t* out);
size_t WriteMove(const Move& move, uint8_t* out);
size_t WriteNames(const PlayerNames& names, uint8_t* out);

// Readers: true only for a message of exactly its size (a view: of the length it gives), its
// type, terminated texts (printable where they are shown or logged: names, versions, reasons) and
// fields in range. A move's unknown code is read as stay, as the server reads a local one.
bool ReadHello(const uint8_t* data, size_t size, Hello* hello);
bool ReadWelcome(const uint8_t* data, size_t size, Welcome* welcome);
bool ReadRefusal(const uint8_t* data, size_t size, RefusalMessage* refusal);
bool ReadView(const uint8_t* data, size_t size, View* view);
bool ReadMove(const uint8_t* data, size_t size, Move* move);
bool ReadNames(const uint8_t* data, size_t size, PlayerNames* names);
// The protocol version of a hello of any version (its layout may differ from ours): true for a
// message that starts as every hello does, so that an older or newer joiner is told why.
bool ReadHelloProtocol(const uint8_t* data, size_t size, uint16_t* protocol);
// A name as the others read it: itself, or "PLAYER n" (n the slot) when it is empty.
std::string ShownName(const char* name, int slot);

// A checksum of what both sides must share for the same dungeon: the tile table's glyphs,
// colours and blocking values and the level map.
uint32_t DataSum(const TileTable& tiles, const LevelMap& level);

// The line saying why a joiner is refused; the caller's buffer of kReasonSize.
void DescribeRefusal(Refusal reason, const char* theirs, const char* ours, char* text);

}  // namespace morkvale
