// Encoding and checking of the save.dat record.
#include "brenvik/save_record.h"

#include <cmath>
#include <cstring>

#include "brenvik/map_data.h"
#include "platform/byte_order.h"

namespace brenvik {

namespace {

// Where each value lies in the file.
constexpr size_t kXAt = 0, kYAt = 4, kMapAt = 8, kFacingAt = 12, kDeckAt = 13, kMoneyHighAt = 16, kMoneyLowAt = 20;
// Ties the offsets to the record size: 20 + 4 = 24. Moving the last field without changing the
// size stops the build.
static_assert(kMoneyLowAt + 4 == kSaveRecordSize, "the money's low word ends the record");
// The money is copied bit by bit through a 64-bit integer, which needs both to be 8 bytes.
static_assert(sizeof(double) == 8, "money is an IEEE 754 double");

constexpr int32_t kFirstMap = 100, kLastMap = 106;

bool IsFacing(char c) { return c == 'l' || c == 'r' || c == 'u' || c == 'd'; }

}  // namespace

void EncodeSaveRecord(const SaveState& state, uint8_t (&bytes)[kSaveRecordSize]) {
  // Clears the whole record first, since no write below reaches the padding bytes.
  std::memset(bytes, 0, sizeof bytes);
  platform::WriteLe32(bytes + kXAt, static_cast<uint32_t>(state.playerX));
  platform::WriteLe32(bytes + kYAt, static_cast<uint32_t>(state.playerY));
  platform::WriteLe32(bytes + kMapAt, static_cast<uint32_t>(state.mapNumber));
  bytes[kFacingAt] = static_cast<uint8_t>(state.facing);
  bytes[kDeckAt] = state.ownsDeck;
  // Copying the bytes keeps the amount exact, with no rounding through text. For 1.0 the bits are
  // 0x3FF0000000000000, so 0x3FF00000 goes to offset 16 and 0 to offset 20.
  uint64_t bits = 0;
  std::memcpy(&bits, &state.money, sizeof bits);
  platform::WriteLe32(bytes + kMoneyHighAt, static_cast<uint32_t>(bits >> 32));
  platform::WriteLe32(bytes + kMoneyLowAt, static_cast<uint32_t>(bits));
}

bool DecodeSaveRecord(const uint8_t* bytes, size_t length, SaveState* state) {
  if (bytes == nullptr || length < kSaveRecordSize) return false;
  SaveState read{};
  read.playerX = static_cast<int32_t>(platform::ReadLe32(bytes + kXAt));
  read.playerY = static_cast<int32_t>(platform::ReadLe32(bytes + kYAt));
  read.mapNumber = static_cast<int32_t>(platform::ReadLe32(bytes + kMapAt));
  read.facing = static_cast<char>(bytes[kFacingAt]);
  read.ownsDeck = bytes[kDeckAt];
  // The high word is widened before the shift, because shifting a 32-bit value by 32 is undefined.
  const uint64_t bits = static_cast<uint64_t>(platform::ReadLe32(bytes + kMoneyHighAt)) << 32 | platform::ReadLe32(bytes + kMoneyLowAt);
  std::memcpy(&read.money, &bits, sizeof bits);
  // The casts above bring large stored values back as negatives: 0xFFFFFFFF becomes -1 and fails
  // the lower bound.
  if (read.playerX < 0 || read.playerX >= kMapSide || read.playerY < 0 || read.playerY >= kMapSide) return false;
  if (read.mapNumber < kFirstMap || read.mapNumber > kLastMap) return false;
  // Infinity and NaN are refused, but a negative amount of money passes.
  if (!IsFacing(read.facing) || read.ownsDeck > 1 || !std::isfinite(read.money)) return false;
  *state = read;
  return true;
}

}  // namespace brenvik
