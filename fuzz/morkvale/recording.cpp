// A recorded game of morkvale's REPLAY DIRECTORY (a turn log).
// Promise: an accepted log holds as many turns as it says, moves and random positions in range,
// at most four players with printable names, and written out again from what was read it is the
// same bytes; read without its events it gives the same header and turn count.
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "morkvale/turn_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace mv = morkvale;
  mv::TurnLogContents log;
  std::string reason;
  if (!mv::DecodeTurnLog(data, size, &log, &reason)) {
    FUZZ_CHECK(!reason.empty());
    return 0;
  }
  FUZZ_CHECK(log.header.localPlayers >= 0 && log.header.localPlayers <= mv::kClientSlots);
  FUZZ_CHECK(log.mostPlayers >= log.header.localPlayers && log.mostPlayers <= mv::kClientSlots);
  mv::TurnLog again(log.header);
  uint32_t turns = 0;
  for (const mv::LogEvent& event : log.events) {
    switch (event.kind) {
      case mv::LogEvent::Kind::Turn:
        FUZZ_CHECK(event.randomPosition < 1024);
        for (const uint8_t move : event.moves) FUZZ_CHECK(move <= 8);
        again.Turn(event.randomPosition, event.inPlay, event.moves);
        ++turns;
        break;
      case mv::LogEvent::Kind::Join:
        FUZZ_CHECK(event.slot >= 0 && event.slot < mv::kClientSlots && event.name.size() <= 16);
        again.Joined(event.slot, event.x, event.y, event.name);
        break;
      case mv::LogEvent::Kind::Leave:
        FUZZ_CHECK(event.slot >= 0 && event.slot < mv::kClientSlots);
        again.Left(event.slot);
        break;
    }
  }
  FUZZ_CHECK(turns == log.turns);
  const std::string bytes = again.Encode();
  FUZZ_CHECK(bytes.size() == size && std::memcmp(bytes.data(), data, size) == 0);
  mv::TurnLogContents listed;
  FUZZ_CHECK(mv::DecodeTurnLog(data, size, &listed, &reason, false));
  FUZZ_CHECK(listed.events.empty() && listed.turns == log.turns && listed.mostPlayers == log.mostPlayers);
  FUZZ_CHECK(listed.header.programVersion == log.header.programVersion && listed.header.dataSum == log.header.dataSum);
  return 0;
}
