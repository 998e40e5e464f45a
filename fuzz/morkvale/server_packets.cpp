// What a morkvale player reads from its server every turn: the view.
// Promise: an accepted view is of the size its packet's length gives, names a slot 0..3 and a
// move 0..8, a roster of 0/1 flags, a sight the client's shapes know and a level the client can
// remember, holds zeros between the packet it carried and the level's size, and writes back to
// the same bytes.
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "morkvale/server.h"
#include "morkvale/sight_shape.h"
#include "morkvale/wire_format.h"
#include "platform/byte_order.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace mv = morkvale;
  mv::View view;
  if (!mv::ReadView(data, size, &view)) return 0;
  FUZZ_CHECK(size >= mv::kViewFixedSize && size <= mv::kLargestViewSize);
  FUZZ_CHECK(view.packetLength == size - mv::kViewFixedSize);
  for (int i = view.packetLength; i < mv::kLevelLargestX; ++i) FUZZ_CHECK(view.bytes[i] == 0);
  FUZZ_CHECK(view.slot < mv::kClientSlots && view.moveTaken < mv::kMoveCodes);
  for (const mv::RosterEntry& entry : view.roster) FUZZ_CHECK(entry.present <= 1);
  FUZZ_CHECK(view.bytes[mv::kPacketSight] <= mv::kMaxSight);
  FUZZ_CHECK(platform::ReadLe16(view.bytes + mv::kLevelLargestX) < mv::kLevelWidth);
  FUZZ_CHECK(platform::ReadLe16(view.bytes + mv::kLevelLargestY) < mv::kLevelHeight);
  uint8_t again[mv::kLargestViewSize];
  FUZZ_CHECK(mv::WriteView(view, again) == size && std::memcmp(again, data, size) == 0);
  return 0;
}
