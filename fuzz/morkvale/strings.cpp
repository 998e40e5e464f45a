// morkvale's "data/str.dat": texts between apostrophes into 256 slots of 64 bytes. Promise:
// every slot is a terminated string without an apostrophe.
#include <cstring>
#include <memory>

#include "fuzz/fuzz_check.h"
#include "morkvale/data_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchPath("morkvale_strings") + "/data/str.dat";
  FUZZ_CHECK(fuzz::WriteFile(path, data, size));
  const auto strings = std::make_unique<morkvale::StringTable>();
  std::memset(strings->text, 'x', sizeof strings->text);  // whatever was there before
  FUZZ_CHECK(morkvale::ReadStrings(path.c_str(), *strings));
  for (const char* text : strings->text) {
    FUZZ_CHECK(fuzz::IsTerminated(text, morkvale::kStringSize));
    FUZZ_CHECK(std::strchr(text, '\'') == nullptr);
  }
  return 0;
}
