// What a morkvale player reads from a server on the handshake channel: the welcome or the
// refusal, then the players' names.
// Promise: an accepted welcome names a slot 0..3 and a turn gap; an accepted refusal a known
// reason and a terminated, printable text; accepted names are each terminated, printable and at
// most 16 characters; all write back to the same bytes.
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "morkvale/wire_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace mv = morkvale;
  mv::Welcome welcome;
  if (mv::ReadWelcome(data, size, &welcome)) {
    FUZZ_CHECK(welcome.slot < mv::kClientSlots && welcome.turnGapMs > 0);
    uint8_t again[mv::kWelcomeSize];
    FUZZ_CHECK(mv::WriteWelcome(welcome, again) == size && std::memcmp(again, data, size) == 0);
  }
  mv::RefusalMessage refusal;
  if (mv::ReadRefusal(data, size, &refusal)) {
    FUZZ_CHECK(fuzz::IsTerminated(refusal.text, mv::kReasonSize) && mv::IsPrintableText(refusal.text));
    FUZZ_CHECK(refusal.reason >= mv::Refusal::Full && refusal.reason <= mv::Refusal::Last);
    uint8_t again[mv::kRefusalSize];
    FUZZ_CHECK(mv::WriteRefusal(refusal, again) == size && std::memcmp(again, data, size) == 0);
  }
  mv::PlayerNames names;
  if (mv::ReadNames(data, size, &names)) {
    for (const char* name : names.name) FUZZ_CHECK(fuzz::IsTerminated(name, mv::kNameSize) && mv::IsPlayerName(name));
    uint8_t again[mv::kNamesSize];
    FUZZ_CHECK(mv::WriteNames(names, again) == size && std::memcmp(again, data, size) == 0);
  }
  return 0;
}
