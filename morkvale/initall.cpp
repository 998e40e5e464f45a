// Start-up of the dungeon game: the data files beside the program and the order they load in.
#include "morkvale/initall.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "morkvale/gameserver.h"
#include "morkvale/globalvar.h"
#include "morkvale/platform.h"
#include "morkvale/sfont.h"
#include "morkvale/zmath.h"

namespace morkvale {

namespace {

constexpr int kPaletteWords = 16;
constexpr int kLevelsPerColour = 16;
constexpr int kHeaderWords = 5;
constexpr std::size_t kWordBuffer = 256;


// The decimal number at the start of a word, clamped to the int range (an over-long number is
// not undefined behaviour here). *end points after its digits; end == word when there are none.
int WordToInt(const char* word, char** end) {
  long v = std::strtol(word, end, 10);
  if (v > 0x7FFFFFFFL) v = 0x7FFFFFFFL;
  if (v < -0x7FFFFFFFL - 1) v = -0x7FFFFFFFL - 1;
  return static_cast<int>(v);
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
    if (hextodig[i] == c) return i;
  return 0;
}

void LoadConfig(const char* path) {
  std::FILE* f = std::fopen(path, "r");
  if (!f) return;  // the screen is 320 x 240 in any case
  char word[kWordBuffer];
  int values[3] = {0, 0, 0};
  int read = 0;
  // Like "%d %d %d": reading stops at the first word that is not a number, and after a number
  // followed by other characters.
  while (read < 3 && ReadWord(f, word, sizeof word) >= 0) {
    char* end = word;
    const int value = WordToInt(word, &end);
    if (end == word) break;
    values[read++] = value;
    if (*end != '\0') break;
  }
  std::fclose(f);
  // Width and height are read and not used: the handheld's screen is fixed.
  if (read == 3) FullScreen = static_cast<uint16_t>(values[2]);
}

void SaveConfig() {}  // no setting is ever written back

bool LoadPalette(const char* path) {
  std::FILE* f = std::fopen(path, "r");
  if (!f) return false;
  char word[kWordBuffer];
  for (int i = 0; i < kPaletteWords; ++i) {
    if (ReadWord(f, word, sizeof word) < 0) break;  // missing colours stay black
    int digits[6] = {0, 0, 0, 0, 0, 0};
    for (int d = 0; d < 6 && word[d] != '\0'; ++d) digits[d] = HexDigit(word[d]);
    const int blue = digits[0] * 16 + digits[1];
    const int green = digits[2] * 16 + digits[3];
    const int red = digits[4] * 16 + digits[5];
    palette[3 * i] = static_cast<uint8_t>(red);
    palette[3 * i + 1] = static_cast<uint8_t>(green);
    palette[3 * i + 2] = static_cast<uint8_t>(blue);
  }
  std::fclose(f);
  for (int level = 1; level < kLevelsPerColour; ++level)
    for (int c = 0; c < kPaletteWords; ++c)
      for (int k = 0; k < 3; ++k)
        palette[3 * (level * 16 + c) + k] =
            static_cast<uint8_t>(palette[3 * c + k] * (kLevelsPerColour - level) / kLevelsPerColour);
  Platform_UpdatePalette();
  return true;
}

bool LoadStrings(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::memset(str_item, 0, sizeof str_item);
  int slot = 0;
  int length = 0;
  bool inText = false;
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) {
    if (c == '\'') {
      if (inText) ++slot;
      inText = !inText;
      length = 0;
      continue;
    }
    if (!inText || slot >= kStrItems) continue;  // commentary, or texts beyond the table
    if (length < kStrItemSize - 1) str_item[slot][length++] = static_cast<char>(c);  // longer texts are cut
  }
  // A text still open at the end of the file keeps what was read of it.
  std::fclose(f);
  return true;
}

bool LoadTiles(const char* path) {
  std::FILE* f = std::fopen(path, "r");
  if (!f) return false;
  tiletypes = 0;
  std::memset(tilechar, 0, sizeof tilechar);
  std::memset(tilecolor, 0, sizeof tilecolor);
  std::memset(tileblock, 0, sizeof tileblock);
  std::memset(tilename, 0, sizeof tilename);
  char word[kWordBuffer];
  for (int i = 0; i < kHeaderWords; ++i) ReadWord(f, word, sizeof word);
  while (ReadWord(f, word, sizeof word) >= 0) {
    if (tiletypes >= kTileTypes) continue;  // tiles beyond the table are skipped
    const int t = tiletypes;
    // Code word: character, colour digit, blocking digit; missing or invalid digits read as 0.
    tilechar[t] = static_cast<uint8_t>(word[0]);
    tilecolor[t] = word[1] != '\0' ? static_cast<uint8_t>(HexDigit(word[1])) : 0;
    const char block = word[1] != '\0' ? word[2] : '\0';
    tileblock[t] = (block >= '0' && block <= '9') ? static_cast<uint8_t>(block - '0') : 0;
    ReadWord(f, tilename[t], kTileNameSize);  // longer names are cut to 31 characters
    ++tiletypes;
  }
  std::fclose(f);
  tilechar[0] = ' ';
  return true;
}

bool Initialize() {
  bool ok = true;
  auto require = [&ok](bool loaded, const char* file) {
    if (loaded) return;
    std::fprintf(stderr, "morkvale: cannot read %s\n", file);
    ok = false;
  };
  require(s_initfont(), kFontFile);
  require(LoadPalette(), kPaletteFile);
  require(LoadTiles(), kTilesFile);
  LoadTables();
  LoadStrings();  // without it the menu shows the program's own item texts
  volume = 50;
  SoundMode = 0;
  Platform_UpdateScreen();
  require(RestartServer(), kMapFile);
  return ok;
}

}  // namespace morkvale
