// The byte mailboxes between the server and its local clients, and the layout of what travels
// in them: the view packet (server to client), the level's size beside it, and the move message
// (client to server). Server and client meet nowhere else.
#pragma once

#include <cstdint>

#include "morkvale/sight_shape.h"

namespace morkvale {

constexpr int kClientSlots = 4;
constexpr int kServerMailboxSize = 2048;
constexpr int kClientMailboxSize = 128;
constexpr int kPacketCopied = 512;  // bytes of the packet buffer copied into the mailbox every turn

// The view packet.
constexpr int kPacketTurn = 0;       // u32, little-endian: the turn before the server's increment
constexpr int kPacketTurnSize = 4;
constexpr int kPacketSight = 4;      // u8: sight radius of the client's character
constexpr int kPacketX = 5;          // u8: its position's low bytes
constexpr int kPacketY = 6;
constexpr int kPacketZ = 7;
constexpr int kPacketCells = 8;      // then one record per listed cell:
constexpr int kCellRecordSize = 2;   //   colour, character (0: in the shape but hidden)
constexpr int kAttributeCount = 6;   // then str, dex, con, int, wis, cha
constexpr int kMostCellsInSight = 157;
constexpr int kLargestPacket = kPacketCells + kCellRecordSize * kMostCellsInSight + kAttributeCount;

// The level the client's character stands on, written beside the packet (never inside it):
// largest x and largest y, u16 little-endian each.
constexpr int kLevelLargestX = kPacketCopied;
constexpr int kLevelLargestY = kPacketCopied + 2;
constexpr int kLevelFieldSize = 2;
// 1 once the server has mailed a packet: the client tells a packet of turn 0 from an empty box.
constexpr int kPacketSent = kLevelLargestY + kLevelFieldSize;

// The move message.
constexpr int kMoveSet = 0;   // 1 when the client has set a move (the server does not read it)
constexpr int kMoveCode = 1;  // 0 stay, 1..8 a pad direction + 1

static_assert(kPacketTurnSize == sizeof(uint32_t), "the turn is a 32-bit field");
static_assert(kPacketSight == kPacketTurn + kPacketTurnSize && kPacketZ + 1 == kPacketCells,
              "the header is eight bytes, one per field after the turn");
static_assert(kLargestPacket == 328, "a full sight shape fills 328 bytes");
static_assert(kLargestPacket <= kPacketCopied, "the whole packet reaches the client");
static_assert(kPacketSent < kServerMailboxSize, "the level's size and the sent mark fit beside it");
static_assert(kLevelFieldSize == sizeof(uint16_t), "level sizes are 16-bit fields");
static_assert(kMoveCode < kClientMailboxSize, "the move fits the client's mailbox");

struct Mailboxes {
  uint8_t toClient[kClientSlots][kServerMailboxSize] = {};
  uint8_t toServer[kClientSlots][kClientMailboxSize] = {};
};

}  // namespace morkvale
