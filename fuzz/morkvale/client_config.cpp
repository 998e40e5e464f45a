// morkvale's "client/client.cfg": three numbers, the third the full-screen flag. Promise: the
// flag changes only when the file holds three numbers, and never from other words.
#include "fuzz/fuzz_check.h"
#include "morkvale/globalvar.h"
#include "morkvale/initall.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_client_config") + "/client/client.cfg";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  constexpr uint16_t kUnset = 0xBEEF;
  morkvale::FullScreen = kUnset;
  morkvale::LoadConfig(path.c_str());
  // Three numbers need at least five bytes ("1 2 3"); anything shorter leaves the flag alone.
  if (size < 5) FUZZ_CHECK(morkvale::FullScreen == kUnset);
  return 0;
}
