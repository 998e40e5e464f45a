// quarn.cfg: "lang=" lines choose a language pack. Promise: the pack to start with is one that
// exists (the first, when no line names one), whatever the file holds.
#include "fuzz/fuzz_check.h"
#include "quarn/config.h"
#include "quarn/lang/language_catalog.h"

namespace {

constexpr int kPacks = 3;

// The game's catalogue, scanned again inside the scratch directory with a few packs of its own.
void ScanScratchPacks() {
  for (int i = 0; i < kPacks; ++i) {
    const std::string text = "@lang Pack" + std::to_string(i) + "\r\n@1 Text " + std::to_string(i) + "\r\n";
    FUZZ_CHECK(fuzz::WriteFile("lang/pack" + std::to_string(i) + ".txt",
                               reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }
  quarn::languageCatalog = quarn::LanguageCatalog();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InScratchDir inScratch("quarn_config");
  if (quarn::languageCatalog.PackCount() != kPacks) ScanScratchPacks();
  FUZZ_CHECK(fuzz::WriteFile(quarn::kConfigFile, data, size));
  const int pack = quarn::StartingPack();
  FUZZ_CHECK(pack >= 0 && pack < kPacks);
  return 0;
}
