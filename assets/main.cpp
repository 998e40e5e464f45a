// assetgen: writes every picture, sound, font and data file the games read.
//   assetgen data <dir>             the three data trees, as <dir>/quarn, <dir>/brenvik, <dir>/morkvale
//   assetgen embed-brenvik <file>   the C++ source holding brenvik's built-in pictures
//   assetgen icons <dir>            the desktop icons, as <dir>/<size>x<size>/<game>.png
#include <cstdio>
#include <cstring>
#include <string>

#include "assets/common/icons.h"
#include "assets/generators.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "data") == 0) {
    const std::string dir = argv[2];
    bool ok = true;
    ok = assets::GenerateQuarnData(dir + "/quarn") && ok;
    ok = assets::GenerateBrenvikData(dir + "/brenvik") && ok;
    ok = assets::GenerateMorkvaleData(dir + "/morkvale") && ok;
    for (const char* game : {"quarn", "brenvik", "morkvale"}) ok = assets::WriteWindowIcon(game, dir + "/" + game) && ok;
    if (!ok) std::fprintf(stderr, "assetgen: could not write all data under %s\n", dir.c_str());
    return ok ? 0 : 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "icons") == 0) {
    if (assets::WriteIcons(argv[2])) return 0;
    std::fprintf(stderr, "assetgen: could not write the icons under %s\n", argv[2]);
    return 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "embed-brenvik") == 0) {
    if (assets::WriteBrenvikEmbedded(argv[2])) return 0;
    std::fprintf(stderr, "assetgen: could not write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(stderr, "usage: assetgen data <dir> | assetgen embed-brenvik <file.cpp> | assetgen icons <dir>\n");
  return 2;
}
