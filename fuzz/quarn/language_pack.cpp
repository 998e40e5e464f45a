// quarn's language pack: the catalogue scans "lang", reads the pack's header lines and loads
// its texts. Promise: every text number gives a string (never null) of one bounded line.
#include <cstring>

#include "fuzz/fuzz_check.h"
#include "quarn/lang/language_catalog.h"
#include "quarn/lang/line_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InScratchDir inScratch("quarn_language_pack");
  FUZZ_CHECK(fuzz::WriteFile("lang/pack.txt", data, size));
  quarn::LanguageCatalog catalog;
  FUZZ_CHECK(catalog.PackCount() == 1);
  catalog.LoadPack(0);
  FUZZ_CHECK(catalog.CurrentPack() == 0);
  for (const char* header : {catalog.PackName(0), catalog.PackAuthor(0)}) {
    FUZZ_CHECK(header != nullptr && std::strlen(header) <= quarn::kMaxLineChars);
  }
  for (int number = -2; number <= quarn::kMaxTextNumber + 2; ++number) {
    const char* text = catalog.Text(number);
    FUZZ_CHECK(text != nullptr && std::strlen(text) <= quarn::kMaxLineChars);
  }
  return 0;
}
