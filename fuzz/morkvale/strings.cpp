// morkvale's "data/str.dat": texts between apostrophes into 256 slots of 64 bytes. Promise:
// every slot is a terminated string without an apostrophe.
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "morkvale/globalvar.h"
#include "morkvale/initall.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_strings") + "/data/str.dat";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  FUZZ_CHECK(morkvale::LoadStrings(path.c_str()));
  for (const char* text : morkvale::str_item) {
    FUZZ_CHECK(fuzz::IsTerminated(text, morkvale::kStrItemSize));
    FUZZ_CHECK(std::strchr(text, '\'') == nullptr);
  }
  return 0;
}
