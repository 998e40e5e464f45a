// morkvale's data tree: configuration, palette, strings, tile table, font and level map.
#include <cstdio>
#include <string>

#include "assets/common/image.h"
#include "assets/generators.h"
#include "assets/morkvale/morkvale_assets.h"

namespace assets {

namespace {

// The 16 base colours; the game derives 15 darker levels of each.
struct BaseColour { int r, g, b; const char* use; };
const BaseColour kBaseColours[16] = {
    {0x00, 0x00, 0x00, "black background"},
    {0xF0, 0xEC, 0xD8, "players, status line, menu text"},
    {0x90, 0xB0, 0xD8, "menu items; at level 8 remembered cells"},
    {0xFF, 0xCC, 0x30, "title highlight"},
    {0xB4, 0x70, 0x30, "doors, bridges"},
    {0x40, 0x90, 0xE8, "shallow water"},
    {0xD8, 0xCC, 0xB4, "walls"},
    {0xB0, 0x9C, 0x70, "floor"},
    {0x8C, 0x40, 0xD0, "menu bands"},
    {0x50, 0xC8, 0xB8, "author line"},
    {0x6C, 0xC0, 0x40, "grass"},
    {0x2C, 0x8C, 0x34, "trees"},
    {0xB8, 0x98, 0x6C, "rubble"},
    {0x28, 0x4C, 0xC8, "deep water"},
    {0xDC, 0xD4, 0xBC, "pillars, statues, bones"},
    {0xF0, 0x48, 0x38, "monsters"},
};

// Tile types in map-digit order: code word (character, colour digit, blocking digit) and name.
// Tile 0 always draws blank. Blocking above 4 stops both movement and sight.
const char* const kTiles[] = {
    "#09 bedrock",
    ".70 floor",
    "#69 wall",
    "+42 door",
    "~53 shallow_water",
    "\"A1 grass",
    "\x05" "B6 tree",
    "%C2 rubble",
    "\xF7" "D5 deep_water",
    "OE9 pillar",
    "=40 bridge",
    "&E9 statue",
    ";E1 bones",
};

const char* const kMenuTexts[5] = {
    " SINGLEPLAYER      ",
    " MULTIPLAYER GAME  ",
    " REPLAY DIRECTORY  ",
    " SYSTEM CONFIG     ",
    " EXIT GAME         ",
};

std::string PaletteText() {
  std::string text;
  for (const BaseColour& c : kBaseColours) {
    char word[16];
    std::snprintf(word, sizeof word, "%02X%02X%02X\n", c.b, c.g, c.r);  // blue, green, red
    text += word;
  }
  return text;
}

std::string TilesText() {
  std::string text = "code name : morkvale tiles\n";
  for (const char* tile : kTiles) text += std::string(tile) + "\n";
  return text;
}

std::string StringsText() {
  std::string text = "morkvale interface texts, one between apostrophes per slot\n";
  for (int i = 0; i < 5; ++i) text += std::to_string(i) + " '" + kMenuTexts[i] + "'\n";
  return text;
}

}  // namespace

bool GenerateMorkvaleData(const std::string& dir) {
  if (!MakeDirs(dir + "/client") || !MakeDirs(dir + "/data") || !MakeDirs(dir + "/font")) return false;
  bool ok = WriteText(dir + "/client/client.cfg", "320 240 0\n");
  ok = WriteText(dir + "/client/palette.cfg", PaletteText()) && ok;
  ok = WriteText(dir + "/data/str.dat", StringsText()) && ok;
  ok = WriteText(dir + "/data/tiledata.cfg", TilesText()) && ok;
  ok = morkvale::WriteFont(dir + "/font/font.bmp") && ok;
  ok = morkvale::WriteDungeon(dir + "/data/maptest.map") && ok;
  return ok;
}

}  // namespace assets
