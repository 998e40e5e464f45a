// quarn's data tree: language packs, pictures, sounds, the font and the starting configuration.
#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "assets/generators.h"
#include "assets/common/image.h"
#include "assets/quarn/quarn_assets.h"

namespace assets {

namespace {
// A Debian font (fonts-dejavu-core) that reads well at 12 points on a 320 x 240 screen.
constexpr const char* kFontSource = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
constexpr const char* kFirstLanguage = "english.txt";

// The game numbers its packs in file-name order; a first start should speak English, so the
// configuration file it reads at start names the English pack by its number in that order.
bool WriteStartingConfig(const std::string& dir) {
  DIR* lang = opendir((dir + "/lang").c_str());
  if (!lang) return false;
  std::vector<std::string> names;
  while (const dirent* entry = readdir(lang)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names.push_back(entry->d_name);
  }
  closedir(lang);
  std::sort(names.begin(), names.end());
  const auto english = std::find(names.begin(), names.end(), kFirstLanguage);
  if (english == names.end()) return false;
  return WriteText(dir + "/quarn.cfg", "lang=" + std::to_string(english - names.begin()) + "\r\n");
}
}  // namespace

bool GenerateQuarnData(const std::string& dir) {
  const std::string lang = dir + "/lang";
  const std::string media = dir + "/media";
  if (!MakeDirs(lang) || !MakeDirs(media)) return false;
  bool ok = quarn::WriteLanguagePacks(lang);
  ok = quarn::WriteWallSets(media) && ok;
  ok = quarn::WriteStepSounds(media) && ok;
  ok = quarn::WriteWalkers(media) && ok;
  ok = quarn::WriteItems(media) && ok;
  ok = quarn::WriteScreenArt(media) && ok;
  ok = quarn::WriteEffectSounds(media) && ok;
  ok = CopyFile(kFontSource, media + "/pixantiqua.ttf") && ok;
  ok = ok && WriteStartingConfig(dir);
  return ok;
}

}  // namespace assets
