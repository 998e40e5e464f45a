// What a morkvale server reads from a remote player: the hello of the join and the moves.
// Promise: an accepted hello holds terminated texts and writes back to the same bytes; an
// accepted move has a code 0..8 (an unknown one read as stay) and writes back the same but for it.
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "morkvale/server.h"
#include "morkvale/wire_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace mv = morkvale;
  mv::Hello hello;
  if (mv::ReadHello(data, size, &hello)) {
    FUZZ_CHECK(fuzz::IsTerminated(hello.version, mv::kVersionTextSize));
    FUZZ_CHECK(fuzz::IsTerminated(hello.password, mv::kPasswordSize));
    uint8_t again[mv::kHelloSize];
    FUZZ_CHECK(mv::WriteHello(hello, again) == size && std::memcmp(again, data, size) == 0);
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
