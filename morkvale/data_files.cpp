// The data files beside the program: client configuration, palette, string table, tile table
// and level map, each read into a value of its own.
#include "morkvale/data_files.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/file_read.h"

namespace morkvale {

namespace {

constexpr int kHeaderWords = 5;
constexpr std::size_t kWordBuffer = 256;  // words longer than 255 characters are cut
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char kTextQuote = '\'';
constexpr int kColourDigits = 6;

// The decimal number at the start of a word, clamped to the int range (an over-long number is
// not undefined behaviour here). *end points after its digits; end == word when there are none.
int WordToInt(const char* word, char** end) {
  long v = std::strtol(word, end, 10);
  if (v > 0x7FFFFFFFL) v = 0x7FFFFFFFL;
  if (v < -0x7FFFFFFFL - 1) v = -0x7FFFFFFFL - 1;
  return static_cast<int>(v);
}

// The file read whole (a regular file of at most kMostDataFileBytes), as a stream; says why when
// it cannot be read.
class OpenFile {
 public:
  OpenFile(const char* path, std::string* reason) : stream_(path, kMostDataFileBytes) {
    if (!stream_.get() && reason) *reason = stream_.reason();
  }
  std::FILE* get() const { return stream_.get(); }
  bool missing() const { return stream_.missing(); }

 private:
  platform::ReadStream stream_;
};

// Sets the reason, when asked for, and refuses.
bool Refuse(std::string* reason, const char* why) {
  if (reason) *reason = why;
  return false;
}

bool IsColourWord(const char* word) {
  int digits = 0;
  for (; word[digits] != '\0'; ++digits) {
    if (digits >= kColourDigits || std::strchr(kHexDigits, word[digits]) == nullptr) return false;
  }
  return digits == kColourDigits;
}

}  // namespace

long ReadWord(std::FILE* file, char* buffer, std::size_t size) {
  if (size > 0) buffer[0] = '\0';
  int c = std::fgetc(file);
  while (c != EOF && std::isspace(c)) c = std::fgetc(file);
  if (c == EOF) return -1;
  long length = 0;
  while (c != EOF && !std::isspace(c)) {
    if (static_cast<std::size_t>(length) + 1 < size) buffer[length] = static_cast<char>(c);
    ++length;
    c = std::fgetc(file);
  }
  if (size > 0) {
    const std::size_t end = static_cast<std::size_t>(length) < size ? length : size - 1;
    buffer[end] = '\0';
  }
  return length;
}

int HexDigit(char c) {
  for (int i = 0; i < 16; ++i)
    if (kHexDigits[i] == c) return i;
  return 0;
}

bool ReadClientConfig(const char* path, ClientConfig& config, std::string* reason) {
  OpenFile f(path, reason);
  if (!f.get()) return false;
  char word[kWordBuffer];
  int values[3] = {0, 0, 0};
  int read = 0;
  // Like "%d %d %d": reading stops at the first word that is not a number, and after a number
  // followed by other characters.
  while (read < 3 && ReadWord(f.get(), word, sizeof word) >= 0) {
    char* end = word;
    const int value = WordToInt(word, &end);
    if (end == word) break;
    values[read++] = value;
    if (*end != '\0') break;
  }
  if (read == 3) config = ClientConfig{values[0], values[1], values[2]};
  return true;
}

bool ReadPalette(const char* path, Palette& palette, std::string* reason) {
  OpenFile f(path, reason);
  if (!f.get()) return false;
  char word[kWordBuffer];
  Palette read = palette;
  for (int i = 0; i < kBaseColours; ++i) {
    // Every colour is needed: a palette short of one, or with a word that is not six upper-case
    // hex digits, would draw the dungeon in colours nobody chose.
    if (ReadWord(f.get(), word, sizeof word) < 0) return Refuse(reason, "fewer than sixteen colour words");
    if (!IsColourWord(word)) return Refuse(reason, "a colour word that is not six hex digits (BBGGRR)");
    int digits[kColourDigits];
    for (int d = 0; d < kColourDigits; ++d) digits[d] = HexDigit(word[d]);
    read.rgb[3 * i] = static_cast<uint8_t>(digits[4] * 16 + digits[5]);      // red
    read.rgb[3 * i + 1] = static_cast<uint8_t>(digits[2] * 16 + digits[3]);  // green
    read.rgb[3 * i + 2] = static_cast<uint8_t>(digits[0] * 16 + digits[1]);  // blue
  }
  for (int level = 1; level < kPaletteLevels; ++level)
    for (int c = 0; c < kBaseColours; ++c)
      for (int k = 0; k < 3; ++k)
        read.rgb[3 * (level * kBaseColours + c) + k] =
            static_cast<uint8_t>(read.rgb[3 * c + k] * (kPaletteLevels - level) / kPaletteLevels);
  palette = read;
  return true;
}

bool ReadStrings(const char* path, StringTable& strings, std::string* reason) {
  OpenFile f(path, reason);
  if (!f.get()) return false;
  strings = StringTable{};
  int slot = 0;
  int length = 0;
  bool inText = false;
  for (int c = std::fgetc(f.get()); c != EOF; c = std::fgetc(f.get())) {
    if (c == kTextQuote) {
      if (inText) ++slot;
      inText = !inText;
      length = 0;
      continue;
    }
    if (!inText || slot >= kStrings) continue;  // commentary, or texts beyond the table
    if (length < kStringSize - 1) strings.text[slot][length++] = static_cast<char>(c);  // longer texts are cut
  }
  // A text still open at the end of the file keeps what was read of it.
  return true;
}

bool ReadTiles(const char* path, TileTable& tiles, std::string* reason) {
  OpenFile f(path, reason);
  if (!f.get()) return false;
  TileTable read;
  char word[kWordBuffer];
  for (int i = 0; i < kHeaderWords; ++i) ReadWord(f.get(), word, sizeof word);
  while (ReadWord(f.get(), word, sizeof word) >= 0) {
    if (read.count >= kTileTypes) continue;  // tiles beyond the table are skipped
    const int t = read.count;
    // Code word: character, colour digit, blocking digit; missing or invalid digits read as 0.
    read.glyph[t] = static_cast<uint8_t>(word[0]);
    read.color[t] = word[1] != '\0' ? static_cast<uint8_t>(HexDigit(word[1])) : 0;
    const char block = word[1] != '\0' ? word[2] : '\0';
    read.blocking[t] = (block >= '0' && block <= '9') ? static_cast<uint8_t>(block - '0') : 0;
    ReadWord(f.get(), read.name[t], kTileNameSize);  // longer names are cut to 31 characters
    ++read.count;
  }
  if (read.count == 0) return Refuse(reason, "no tile after its header");
  read.glyph[0] = ' ';
  tiles = read;
  return true;
}

bool ReadLevelMap(const char* path, LevelMap& level, std::string* reason) {
  level = LevelMap{};
  OpenFile f(path, reason);
  if (!f.get()) return false;
  char word[kWordBuffer];
  int rows = 0;
  int lastDigits = 0;  // leading digits of the last row that had any
  while (ReadWord(f.get(), word, sizeof word) >= 0) {
    if (rows >= kLevelHeight) continue;  // rows beyond the level are skipped
    int digits = 0;
    while (word[digits] >= '0' && word[digits] <= '9') {
      if (digits < kLevelWidth) level.tile[digits][rows] = static_cast<uint8_t>(word[digits] - '0');
      ++digits;
    }
    if (digits > kLevelWidth) digits = kLevelWidth;  // digits beyond the level's width are skipped
    if (digits > 0) lastDigits = digits;
    ++rows;
  }
  if (lastDigits == 0) {
    level = LevelMap{};  // no row of tiles: nothing to play on
    return Refuse(reason, "no row of tile digits");
  }
  // A last row without digits does not shrink the level to nothing: the width comes from the
  // last row that has digits.
  level.largestX = lastDigits - 1;
  level.largestY = rows - 1;
  return true;
}

std::string LevelProblem(const LevelMap& level, const TileTable& tiles, int startX, int startY) {
  if (startX < 0 || startY < 0 || startX > level.largestX || startY > level.largestY) {
    return "no cell (" + std::to_string(startX) + ", " + std::to_string(startY) + ") where the player starts";
  }
  for (int x = 0; x <= level.largestX; ++x)
    for (int y = 0; y <= level.largestY; ++y) {
      if (level.tile[x][y] >= tiles.count) return "tile " + std::to_string(level.tile[x][y]) + ", which the tile table lacks";
    }
  return "";
}

}  // namespace morkvale
