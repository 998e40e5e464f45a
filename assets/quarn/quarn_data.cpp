// quarn's data tree: language packs, wall sets, step sounds and the font.
#include "../generators.h"
#include "common/image.h"
#include "quarn_assets.h"

namespace assets {

namespace {
// A Debian font (fonts-dejavu-core) that reads well at 12 points on a 320 x 240 screen.
constexpr const char* kFontSource = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
}  // namespace

bool GenerateQuarnData(const std::string& dir) {
  const std::string lang = dir + "/lang";
  const std::string media = dir + "/media";
  if (!MakeDirs(lang) || !MakeDirs(media)) return false;
  bool ok = quarn::WriteLanguagePacks(lang);
  ok = quarn::WriteWallSets(media) && ok;
  ok = quarn::WriteStepSounds(media) && ok;
  ok = CopyFile(kFontSource, media + "/pixantiqua.ttf") && ok;
  return ok;
}

}  // namespace assets
