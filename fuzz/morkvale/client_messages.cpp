// What a morkvale server reads from a remote player: the hello of the join and the moves.
// Promise: an accepted hello holds terminated texts, a printable version, a printable name of at
// most 16 characters, and writes back to the same bytes; a hello's protocol is read only from a message that starts
// as a hello does, of a size a message can have; an accepted move has a code 0..8 (an unknown
// one read as stay) and writes back the same but for it.
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "morkvale/server.h"
#include "morkvale/wire_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace mv = morkvale;
  mv::Hello hello;
  if (mv::ReadHello(data, size, &hello)) {
    FUZZ_CHECK(fuzz::IsTerminated(hello.version, mv::kVersionTextSize) && mv::IsPrintableText(hello.version));
    FUZZ_CHECK(fuzz::IsTerminated(hello.password, mv::kPasswordSize));
    FUZZ_CHECK(fuzz::IsTerminated(hello.name, mv::kNameSize) && mv::IsPlayerName(hello.name));
    uint8_t again[mv::kHelloSize];
    FUZZ_CHECK(mv::WriteHello(hello, again) == size && std::memcmp(again, data, size) == 0);
  }
  uint16_t protocol = 0;
  if (mv::ReadHelloProtocol(data, size, &protocol)) {
    FUZZ_CHECK(size >= mv::kHelloProtocolEnd && size <= mv::kLargestMessage);
    FUZZ_CHECK(data[0] == static_cast<uint8_t>(mv::MessageType::Hello) && protocol == (data[5] | data[6] << 8));
  }
  mv::Move move;
  if (mv::ReadMove(data, size, &move)) {
    FUZZ_CHECK(move.code < mv::kMoveCodes);
    FUZZ_CHECK(data[5] < mv::kMoveCodes ? move.code == data[5] : move.code == 0);
    uint8_t again[mv::kMoveSize];
    FUZZ_CHECK(mv::WriteMove(move, again) == size && std::memcmp(again, data, size - 1) == 0);
  }
  return 0;
}
