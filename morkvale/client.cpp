// The client of one local slot: packet in, view and status line out, move back.
#include "morkvale/client.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "morkvale/fixed_math.h"
#include "morkvale/sight_shape.h"
#include "platform/byte_order.h"

namespace morkvale {

namespace {

// Map cell shown in the first view column or row: the player centred, clamped to the map's edges.
int CameraStart(int player, int viewSize, int largest) {
  const int c = player - viewSize / 2;
  if (c < 0) return 0;
  if (viewSize < largest && c + viewSize - 1 > largest) return largest - viewSize + 1;
  return c;
}

}  // namespace

Client::Client(int slot, const TileTable& tiles, Mailboxes& mailboxes)
    : slot_(slot), tiles_(tiles), mailboxes_(mailboxes) {}

void Client::Rejoin(int slot) {
  slot_ = slot;
  std::memset(memory_, 0, sizeof memory_);
  cameraX_ = cameraY_ = playerX_ = playerY_ = 0;
  turn_ = lastTurn_ = 0;
  packetSeen_ = false;
  press_ = MovePress{};
}

void Client::ReceiveData() {
  const uint8_t* box = mailboxes_.toClient[slot_];
  const int32_t received = static_cast<int32_t>(platform::ReadLe32(box + kPacketTurn));
  const bool arrived = box[kPacketSent] != 0;
  if (arrived && (!packetSeen_ || received != lastTurn_)) {
    // A new turn has taken the waiting move.
    press_.Taken();
    MailMove();
  }
  packetSeen_ = packetSeen_ || arrived;
  turn_ = received;
}

void Client::Frame(const PadRecord& pad, Console& console, int screenWidth, int screenHeight) {
  ReceiveData();
  const int cols = console.Columns(screenWidth);
  const int viewRows = console.Rows(screenHeight) - 1;  // the last row is the status line
  if (cols <= 0 || viewRows <= 0) return;
  const uint8_t* packet = mailboxes_.toClient[slot_];
  const int s = packet[kPacketSight] > kMaxSight ? kMaxSight : packet[kPacketSight];
  const int x = packet[kPacketX], y = packet[kPacketY];
  // A level larger than the client's memory is read as the largest it can remember.
  const int largestX = std::min<int>(platform::ReadLe16(packet + kLevelLargestX), kLevelWidth - 1);
  const int largestY = std::min<int>(platform::ReadLe16(packet + kLevelLargestY), kLevelHeight - 1);
  playerX_ = x;
  playerY_ = y;
  cameraX_ = CameraStart(x, cols, largestX);
  cameraY_ = CameraStart(y, viewRows, largestY);
  const int px = (x - cameraX_) & 0xFF;
  const int py = (y - cameraY_) & 0xFF;

  int p = kPacketCells;
  for (int i = 0; i < viewRows; ++i) {
    const int my = i + cameraY_;
    // The packet lists the cells of this row whose distance from the player's column is below
    // the sight shape's width for this row's distance (none when the row is out of range).
    const int dy = AbsoluteValue(py - i);
    const int width = dy <= s + 1 ? kSightWidth[s][dy] : 0;
    const int listedFrom = px - width + 1, listedTo = px + width - 1;
    const bool rowInside = my >= 0 && my <= largestY;
    for (int j = 0; j < cols; ++j) {
      const int mx = j + cameraX_;
      if (!rowInside || mx < 0 || mx > largestX) {
        console.SetGlyph(j, i, tiles_.glyph[0]);
        continue;
      }
      if (j >= listedFrom && j <= listedTo && p + 1 < kServerMailboxSize) {
        const uint8_t color = packet[p], glyph = packet[p + 1];
        p += kCellRecordSize;
        if (glyph != 0) {
          memory_[mx][my] = glyph;
          console.Set(j, i, glyph, color, 0);
          continue;
        }
      }
      console.Set(j, i, memory_[mx][my], kRememberedColor, 0);
    }
  }

  // Kept on purpose: the trailing blanks wipe out what is left of a longer earlier line.
  char status[96];
  std::snprintf(status, sizeof status, "Player%i X:%i Y:%i Turn:%i                        ", slot_,
                playerX_, playerY_, turn_);
  console.Write(0, viewRows, status, kStatusColor);

  SendMove(pad);
  console.PlaceCursor(px, py);
  lastTurn_ = turn_;
}

void Client::SendMove(const PadRecord& pad) {
  press_.Frame(MoveCodeOf(pad));
  MailMove();
}

void Client::MailMove() {
  uint8_t* move = mailboxes_.toServer[slot_];
  move[kMoveSet] = press_.Waiting() ? 1 : 0;
  move[kMoveCode] = press_.Code();
}

}  // namespace morkvale
