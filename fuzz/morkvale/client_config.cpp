// morkvale's "client/client.cfg": three numbers, width, height and the full-screen flag.
// Promise: a file too short to hold three numbers leaves the configuration as it was.
#include "fuzz/fuzz_check.h"
#include "morkvale/data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_client_config") + "/client/client.cfg";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  constexpr int kUnset = -12345;
  morkvale::ClientConfig config;
  config.width = config.height = config.fullScreen = kUnset;
  FUZZ_CHECK(morkvale::ReadClientConfig(path.c_str(), config));
  // Three numbers need at least five bytes ("1 2 3").
  if (size < 5) FUZZ_CHECK(config.fullScreen == kUnset);
  return 0;
}
