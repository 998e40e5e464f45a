// The data files beside the program: client configuration, palette, string table, tile table
// and level map, each read into a value of its own. Every reader is bounded: over-long words and
// texts are cut, surplus texts, tiles and rows are skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "morkvale/tile_table.h"

namespace morkvale {

constexpr const char* kClientConfigFile = "client/client.cfg";
constexpr const char* kPaletteFile = "client/palette.cfg";
constexpr const char* kStringsFile = "data/str.dat";
constexpr const char* kTilesFile = "data/tiledata.cfg";
constexpr const char* kMapFile = "data/maptest.map";

// The most a data file may hold: the largest valid one (a map of 128 rows of 128 digits, a string
// table of 256 texts with commentary) is a few tens of kilobytes.
constexpr std::size_t kMostDataFileBytes = 1024 * 1024;

constexpr int kBaseColours = 16;
constexpr int kPaletteLevels = 16;  // index = level x 16 + base colour; level l darkens by l/16
constexpr int kStrings = 256;
constexpr int kStringSize = 64;     // 63 characters and the NUL
constexpr int kLevelWidth = 128;
constexpr int kLevelHeight = 128;

constexpr int kPlayerNameLength = 16;  // printable ASCII characters of the player's name
constexpr int kDefaultWindowScale = 2;  // the platform's own default on a PC

// The player's settings. The three numbers come first in the file, as they always have; the
// settings added since follow on lines of their own ("scale 3", "recording on", "name Ada").
struct ClientConfig {
  int width = 320, height = 240;  // kept and written back: the handheld's screen is fixed
  int fullScreen = 0;             // non-zero: the display starts full screen on a PC
  int scale = kDefaultWindowScale;  // the window's scale on a PC, 1..platform::kMaxScale
  bool recording = true;          // whether the games played are recorded
  std::string name;               // shown to the others in a shared dungeon

  bool operator==(const ClientConfig& other) const {
    return width == other.width && height == other.height && fullScreen == other.fullScreen &&
           scale == other.scale && recording == other.recording && name == other.name;
  }
  bool operator!=(const ClientConfig& other) const { return !(*this == other); }
};

struct Palette {
  uint8_t rgb[256 * 3] = {};  // red, green, blue of each palette index
};

struct StringTable {
  char text[kStrings][kStringSize] = {};
};

// One level as the map file gives it: tile numbers by [x][y], and its largest valid x and y.
struct LevelMap {
  uint8_t tile[kLevelWidth][kLevelHeight] = {};
  int largestX = 0, largestY = 0;
};

// Reads the next white-space separated word. At most size - 1 characters are kept (a longer
// word is cut, and the rest of it skipped), always NUL-terminated. Returns the word's full length,
// or -1 at the end of the file.
long ReadWord(std::FILE* file, char* buffer, std::size_t size);
// Value of an upper-case hex digit; anything else reads as 0.
int HexDigit(char c);

// Each reader reads only a regular file of at most kMostDataFileBytes. It returns false, with
// `reason` when given, when its file cannot be read, and the palette, tile and map readers also
// when the file lacks what the game needs (sixteen colour words, a tile, a row of tiles): the game
// would otherwise play on with a black screen, an invisible dungeon or an empty level. The value
// is then left as it was, but for the map reader, which always starts from an empty level.
// Three numbers "%d %d %d"; reading stops at the first word that is not a number. The lines after
// the one where the numbers end hold one "word value" setting each (blank lines are passed over).
// A damaged line leaves its setting as it was and is named in `problems` ("line 4: ..."; at most
// kMostNamedLines of them, then one line counting the rest).
bool ReadClientConfig(const char* path, ClientConfig& config, std::string* reason = nullptr,
                      std::vector<std::string>* problems = nullptr);
constexpr int kMostNamedLines = 10;
// The file's text for `config`, as ReadClientConfig reads it back.
std::string FormatClientConfig(const ClientConfig& config);
// Whether `name` may be a player's name: at most kPlayerNameLength printable ASCII characters.
bool IsPlayerName(const std::string& name);
// Whether every character of `text` is printable ASCII (a blank to '~'): a text from outside that
// may be shown or written to a log.
bool IsPrintableText(const std::string& text);
// Sixteen base colours as blue-green-red words of six upper-case hex digits, and their fifteen
// darker levels.
bool ReadPalette(const char* path, Palette& palette, std::string* reason = nullptr);
// Texts between apostrophes, one slot each.
bool ReadStrings(const char* path, StringTable& strings, std::string* reason = nullptr);
// Five header words, then a code word (character, colour digit, blocking digit) and a name per
// tile; tile 0 always draws blank.
bool ReadTiles(const char* path, TileTable& tiles, std::string* reason = nullptr);
// Rows of tile digits, one word a row.
bool ReadLevelMap(const char* path, LevelMap& level, std::string* reason = nullptr);
// Why the level cannot be played with these tiles ("" when it can): a tile number the table does
// not have, or the cell (x, y) where a player starts lies outside the level.
std::string LevelProblem(const LevelMap& level, const TileTable& tiles, int startX, int startY);

}  // namespace morkvale
