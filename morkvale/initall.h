// Start-up of the dungeon game: the data files beside the program and the order they load in.
#pragma once

#include <cstddef>
#include <cstdio>

namespace morkvale {

constexpr const char* kClientConfigFile = "client/client.cfg";
constexpr const char* kPaletteFile = "client/palette.cfg";
constexpr const char* kStringsFile = "data/str.dat";
constexpr const char* kTilesFile = "data/tiledata.cfg";

// Reads the next white-space separated word. At most size - 1 characters are kept (a longer
// word is cut, and the rest of it skipped), always NUL-terminated. Returns the word's full length,
// or -1 at the end of the file.
long ReadWord(std::FILE* file, char* buffer, std::size_t size);
// Value of an upper-case hex digit; anything else reads as 0.
int HexDigit(char c);

void LoadConfig(const char* path = kClientConfigFile);
void SaveConfig();
// Each loader returns false when its file cannot be opened (the tables are then left as they are).
bool LoadPalette(const char* path = kPaletteFile);
bool LoadStrings(const char* path = kStringsFile);
bool LoadTiles(const char* path = kTilesFile);
// Loads everything and sets up the world; false (with a message on stderr naming the file) when
// the font, palette, tile table or level map is missing.
bool Initialize();

}  // namespace morkvale
