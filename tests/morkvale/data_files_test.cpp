// The data-file readers and the font on small fixtures, well-formed and malformed: nothing may be written
// outside its table and every malformation has a settled outcome.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "morkvale/data_files.h"
#include "morkvale/font.h"
#include "tests/morkvale/fixture.h"

namespace mv = morkvale;
using morkvale_test::TempDir;

namespace {

// Palette file of 16 words: `word` as colour k, black elsewhere.
std::string PaletteWith(int k, const std::string& word) {
  // A newline follows every fourth word. The replaced word goes in as it is, with no padding or
  // cutting, so the file still has sixteen words even when that word is too short or too long.
  std::string text;
  for (int i = 0; i < 16; ++i) text += (i == k ? word : std::string("000000")) + (i % 4 == 3 ? "\n" : " ");
  return text;
}

struct Rgb { int r, g, b; };
// The palette is flat, three bytes per index in the order red, green, blue: index 133 reads bytes
// 399, 400 and 401.
Rgb PaletteAt(const mv::Palette& palette, int index) {
  return {palette.rgb[3 * index], palette.rgb[3 * index + 1], palette.rgb[3 * index + 2]};
}

}  // namespace

// One config passes through all these reads and is not reset between them, so each check also
// shows what an earlier read left behind. The order of the steps matters.
TEST(MorkvaleDataFiles, ClientConfigKeepsTheFixedScreen) {
  TempDir dir;
  mv::ClientConfig config;
  ASSERT_TRUE(mv::ReadClientConfig(dir.Write("a.cfg", "640 480 1\n").c_str(), config));
  EXPECT_EQ(config.fullScreen, 1);
  EXPECT_EQ(config.width, 640);
  EXPECT_EQ(config.height, 480);
  // Both twenty-digit numbers are too large for an int. The width is expected to stop at the
  // largest int instead of wrapping, and the number after them must still be read as the flag. The
  // 7 then serves as a marker, since neither a default nor a usual flag would give it.
  ASSERT_TRUE(mv::ReadClientConfig(dir.Write("b.cfg", "99999999999999999999 -99999999999999999999 7").c_str(), config));
  EXPECT_EQ(config.fullScreen, 7);
  EXPECT_EQ(config.width, 0x7FFFFFFF);
  EXPECT_FALSE(mv::ReadClientConfig(dir.Path("missing.cfg").c_str(), config));
  EXPECT_EQ(config.fullScreen, 7);
  // Reading stops where a word is not a number, as "%d %d %d" does: the flag stays.
  for (const char* text : {"320 240", "abc 1 2", "320x240 0 3", "320 240 -"}) {
    // A file that can be opened counts as read even when its numbers run out early. The 7 from
    // b.cfg must survive each text, the last of which has a lone minus sign where the flag
    // belongs.
    ASSERT_TRUE(mv::ReadClientConfig(dir.Write("c.cfg", text).c_str(), config));
    EXPECT_EQ(config.fullScreen, 7) << text;
  }
  // Here the flag does change: the digit 0 is taken before the x stops the number, so 7 becomes 0,
  // not 1 as a hexadecimal reading would give.
  ASSERT_TRUE(mv::ReadClientConfig(dir.Write("d.cfg", "320 240 0x1").c_str(), config));
  EXPECT_EQ(config.fullScreen, 0) << "the third number ends where its digits end";
}

// The settings after the three numbers: each line read or named by its number, what it held left
// at its default; the numbers stay whatever the lines after them hold.
TEST(MorkvaleDataFiles, ClientConfigSettingLines) {
  // One character over the limit, the shortest name that must be refused.
  const std::string tooLong(mv::kPlayerNameLength + 1, 'n');
  struct Case {
    const char* what;
    std::string text;
    int fullScreen, scale;
    bool recording;
    std::string name;
    std::vector<std::string> problems;
  };
  const std::string scaleProblem = "scale must be a whole number from 1 to 8";
  const Case cases[] = {
      {"an older file of three numbers", "640 480 1\n", 1, 2, true, "", {}},
      {"every setting", "320 240 1\nscale 3\nrecording off\nname Ada Lovelace\n", 1, 3, false, "Ada Lovelace", {}},
      {"line ends of another system, blank lines, blanks round values", "320 240 0\r\n\r\n  scale\t8 \r\nname  Bo \r\n",
       0, 8, true, "Bo", {}},
      {"numbers over several lines", "320\n240\n1\nscale 4", 1, 4, true, "", {}},
      {"damaged lines named by number",
       "320 240 1\nscale 9\nrecording maybe\n\nname Ada\nvolume 3\nscale 2x\nscale\n", 1, 2, true, "Ada",
       {"line 2: " + scaleProblem, "line 3: recording must be on or off", "line 6: not a setting (scale, recording or name)",
        "line 7: " + scaleProblem, "line 8: " + scaleProblem}},
      {"too long a name", "320 240 0\nname " + tooLong + "\n", 0, 2, true, "",
       {"line 2: a name longer than 16 characters"}},
      {"an unprintable name", std::string("320 240 0\nname A\x01" "b\n", 18), 0, 2, true, "",
       {"line 2: a name with a character that is not printable ASCII"}},
      {"a name beyond ASCII", "320 240 0\nname Ad\xE9le\n", 0, 2, true, "",
       {"line 2: a name with a character that is not printable ASCII"}},
      {"words after the numbers", "320 240 1 scale 3\nscale 5\n", 1, 5, true, "",
       {"line 1: words after the three numbers"}},
      {"no three numbers: the settings still count", "abc\nscale 4\n", 0, 4, true, "",
       {"line 1: not three numbers (width, height, full screen)"}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh config for each case: the reader leaves a field alone when its line is damaged, so a
    // shared one would carry values over from the case before and hide a wrong default.
    mv::ClientConfig config;
    std::vector<std::string> problems;
    // Damaged lines do not make the read fail. It returns true and reports them through the list
    // alone, so a caller that passes no list does not learn of them.
    ASSERT_TRUE(mv::ReadClientConfig(dir.Write("client.cfg", c.text).c_str(), config, nullptr, &problems));
    EXPECT_EQ(config.fullScreen, c.fullScreen);
    EXPECT_EQ(config.scale, c.scale);
    EXPECT_EQ(config.recording, c.recording);
    EXPECT_EQ(config.name, c.name);
    // Comparing whole lists checks the order of the messages too, and that a case with no damage
    // adds none.
    EXPECT_EQ(problems, c.problems);
  }
}

TEST(MorkvaleDataFiles, ClientConfigNamesTenDamagedLinesAndCountsTheRest) {
  TempDir dir;
  std::string text = "320 240 0\n";
  for (int i = 0; i < 30; ++i) text += "?\n";
  mv::ClientConfig config;
  std::vector<std::string> problems;
  ASSERT_TRUE(mv::ReadClientConfig(dir.Write("client.cfg", text).c_str(), config, nullptr, &problems));
  ASSERT_EQ(problems.size(), static_cast<size_t>(mv::kMostNamedLines + 1));
  EXPECT_EQ(problems[0].rfind("line 2: ", 0), 0u);
  EXPECT_EQ(problems.back(), "20 more damaged lines");
}

TEST(MorkvaleDataFiles, ClientConfigWrittenIsReadBackAsItWas) {
  TempDir dir;
  // Width, flag, scale and recording are all moved off their defaults, so a setting lost in
  // writing or reading cannot pass by falling back to its default. The height stays at 240.
  mv::ClientConfig config;
  config.width = 640;
  config.fullScreen = 1;
  config.scale = 8;
  config.recording = false;
  // The leading blank is deliberate. The writer puts it after the blank that follows the word
  // "name", giving two in the text, and the reader drops both.
  config.name = " A-z 0.9";
  const std::string text = mv::FormatClientConfig(config);
  EXPECT_EQ(text, "640 240 1\nscale 8\nrecording off\nname  A-z 0.9\n");
  mv::ClientConfig read;
  std::vector<std::string> problems;
  ASSERT_TRUE(mv::ReadClientConfig(dir.Write("client.cfg", text).c_str(), read, nullptr, &problems));
  EXPECT_TRUE(problems.empty());
  config.name = "A-z 0.9";  // blanks round a value are not part of it
  EXPECT_EQ(read, config);
  int a = 0, b = 0, c = 0;
  ASSERT_EQ(std::sscanf(text.c_str(), "%d %d %d", &a, &b, &c), 3) << "an older reader still takes the numbers";
  EXPECT_EQ(c, 1);
}

TEST(MorkvaleDataFiles, PaletteWordsAreBlueGreenRed) {
  TempDir dir;
  mv::Palette palette;
  ASSERT_TRUE(mv::ReadPalette(dir.Write("green.cfg", PaletteWith(5, "00FF00")).c_str(), palette));
  const Rgb green = PaletteAt(palette, 5);
  // The word's middle pair is green. Further rows of sixteen hold darker shades of the same
  // colours: the values expected below match full * (16 - row) / 16 rounded down, so 255 becomes
  // 239 in row 1, 127 in row 8 and 15 in row 15.
  EXPECT_EQ(green.r, 0);
  EXPECT_EQ(green.g, 255);
  EXPECT_EQ(green.b, 0);
  EXPECT_EQ(PaletteAt(palette, 16 * 8 + 5).g, 127);
  EXPECT_EQ(PaletteAt(palette, 16 * 15 + 5).g, 15);
  EXPECT_EQ(PaletteAt(palette, 16 * 1 + 5).g, 239);

  struct Case { const char* word; Rgb expected; };
  // The last case has three different pairs, so any swap shows: 12 is blue, 34 green and 56 red.
  const Case cases[] = {
      {"0000FF", {255, 0, 0}},        // red is the last pair
      {"FF0000", {0, 0, 255}},        // blue the first
      {"123456", {0x56, 0x34, 0x12}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(mv::ReadPalette(dir.Write("p.cfg", PaletteWith(3, c.word)).c_str(), palette));
    const Rgb got = PaletteAt(palette, 3);
    EXPECT_EQ(got.r, c.expected.r) << c.word;
    EXPECT_EQ(got.g, c.expected.g) << c.word;
    EXPECT_EQ(got.b, c.expected.b) << c.word;
    EXPECT_EQ(PaletteAt(palette, 15).r, 0) << "the words after it keep their places: " << c.word;
  }
}

// Every one of the sixteen colours is needed, each as six upper-case hex digits: anything less
// would draw the dungeon in colours nobody chose. A refused palette leaves the old one.
TEST(MorkvaleDataFiles, APaletteNeedsSixteenColourWords) {
  TempDir dir;
  mv::Palette palette;
  // A marker that none of the refused files could produce: their first word would give red 255 or
  // 0. If it is still 77, nothing was stored before the refusal.
  palette.rgb[0] = 77;
  struct Case { std::string text; const char* reason; };
  // The first text has two valid words and fails on the count. The others have all sixteen words
  // and fail on the form of one, so the two reasons are tested apart.
  const Case cases[] = {
      {"FFFFFF 0000FF", "fewer than sixteen colour words"},
      {PaletteWith(3, "ff00FF"), "a colour word that is not six hex digits (BBGGRR)"},  // lower case
      {PaletteWith(3, "GG8000"), "a colour word that is not six hex digits (BBGGRR)"},
      {PaletteWith(3, "80"), "a colour word that is not six hex digits (BBGGRR)"},
      {PaletteWith(3, "0000FF00"), "a colour word that is not six hex digits (BBGGRR)"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_FALSE(mv::ReadPalette(dir.Write("p.cfg", c.text).c_str(), palette, &reason)) << c.text;
    EXPECT_EQ(reason, c.reason) << c.text;
    EXPECT_EQ(palette.rgb[0], 77) << c.text;
  }
  std::string reason;
  EXPECT_FALSE(mv::ReadPalette(dir.Path("missing.cfg").c_str(), palette, &reason));
  // For a file that cannot be opened the reason is the system's own error text, not one of the
  // reader's messages.
  EXPECT_EQ(reason, "No such file or directory");
  EXPECT_EQ(palette.rgb[0], 77);
}

TEST(MorkvaleDataFiles, StringTableTakesTextsBetweenApostrophes) {
  TempDir dir;
  mv::StringTable strings;
  // A text's slot comes from its order in the file. The numbers and other words outside the
  // apostrophes are ignored, and neither a line end nor a final newline is needed.
  ASSERT_TRUE(mv::ReadStrings(dir.Write("s.dat", "0 'Alpha one'\nnoise 1 'B'\n''\n'last'").c_str(), strings));
  EXPECT_STREQ(strings.text[0], "Alpha one");
  EXPECT_STREQ(strings.text[1], "B");
  EXPECT_STREQ(strings.text[2], "");  // an empty text still takes its slot
  EXPECT_STREQ(strings.text[3], "last");
  EXPECT_STREQ(strings.text[4], "");
}

TEST(MorkvaleDataFiles, StringTableBounds) {
  TempDir dir;
  const std::string longText(100, 'x');
  std::string many = "'" + longText + "'";
  // With the long text first, text i lands in slot i. That makes 300 closed texts and one left
  // open, 45 more than there are slots.
  for (int i = 1; i < 300; ++i) many += " '" + std::to_string(i) + "'";
  many += " 'never closed";
  mv::StringTable strings;
  ASSERT_TRUE(mv::ReadStrings(dir.Write("long.dat", many).c_str(), strings));
  // Of the 100 characters 63 are kept, and the text still ends in a terminator.
  EXPECT_EQ(std::strlen(strings.text[0]), 63u);  // cut to the slot
  EXPECT_STREQ(strings.text[1], "1");
  // A reader that kept overwriting the last slot would show a later text here instead of "255".
  EXPECT_STREQ(strings.text[255], "255");        // texts beyond the 256 slots are dropped

  // The same table is used again, so slot 255 still holds "255" unless the read clears it.
  ASSERT_TRUE(mv::ReadStrings(dir.Write("open.dat", "'one' 'two is open").c_str(), strings));
  EXPECT_STREQ(strings.text[1], "two is open");  // a text open at the end keeps what was read
  EXPECT_STREQ(strings.text[255], "");           // a new load starts from empty slots

  // The clearing must not happen before the file is known to be readable: a failed read keeps the
  // texts of the last good one.
  EXPECT_FALSE(mv::ReadStrings(dir.Path("missing.dat").c_str(), strings));
  EXPECT_STREQ(strings.text[0], "one");
}

TEST(MorkvaleDataFiles, TileTableCodeWords) {
  TempDir dir;
  // The first five words are a heading and are skipped by count, not by line. After them words go
  // in pairs, a code and a name. A code is the character drawn, one hex digit of colour and one
  // decimal digit of blocking: "~A3" is '~' in colour 10 with blocking 3.
  const std::string text =
      "code name and three more\n"
      "X70 rock\n"
      "#72 rubble\n"
      "#79 wall\n"
      "~A3 water\n"
      "XF9extra long_code_word\n"
      "?G! bad_digits\n"
      "Q an_over_long_name_of_more_than_thirty_one_chars\n"
      "!B5";
  mv::TileTable tiles;
  ASSERT_TRUE(mv::ReadTiles(dir.Write("t.cfg", text).c_str(), tiles));
  struct Row { int tile; char ch; int color; int block; const char* name; };
  const Row rows[] = {
      {0, ' ', 7, 0, "rock"},    // tile 0 always draws blank
      {1, '#', 7, 2, "rubble"},
      {2, '#', 7, 9, "wall"},
      {3, '~', 10, 3, "water"},
      {4, 'X', 15, 9, "long_code_word"},  // an over-long code word is read by its first three
      {5, '?', 0, 0, "bad_digits"},      // digits outside their sets read as 0
      {6, 'Q', 0, 0, "an_over_long_name_of_more_than_"},  // one-letter code; name cut to 31
      {7, '!', 11, 5, ""},               // a last tile without a name keeps an empty one
  };
  // The last code has no name after it but still counts as a tile.
  EXPECT_EQ(tiles.count, 8);
  for (const Row& r : rows) {
    EXPECT_EQ(tiles.glyph[r.tile], static_cast<uint8_t>(r.ch)) << r.tile;
    EXPECT_EQ(tiles.color[r.tile], r.color) << r.tile;
    EXPECT_EQ(tiles.blocking[r.tile], r.block) << r.tile;
    EXPECT_STREQ(tiles.name[r.tile], r.name) << r.tile;
  }
}

TEST(MorkvaleDataFiles, TileTableBounds) {
  TempDir dir;
  std::string text = "a b c d e\n";
  // The 44 codes past the table's end differ from the first 256 in character, colour and blocking,
  // so one written over tile 255 would show in the checks below.
  for (int i = 0; i < 300; ++i) text += (i < 256 ? ".11 t" : "#99 beyond") + std::string("\n");
  mv::TileTable tiles;
  ASSERT_TRUE(mv::ReadTiles(dir.Write("many.cfg", text).c_str(), tiles));
  EXPECT_EQ(tiles.count, 256);
  EXPECT_EQ(tiles.glyph[255], '.');
  EXPECT_EQ(tiles.blocking[255], 1);

  EXPECT_FALSE(mv::ReadTiles(dir.Path("missing.cfg").c_str(), tiles));
  EXPECT_EQ(tiles.count, 256) << "a table that cannot be read leaves the tiles as they were";
}

TEST(MorkvaleDataFiles, FilesHoldingNothingToReadAreRefused) {
  TempDir dir;
  mv::Palette palette;
  // Markers again: this byte and the tile count of 3 must outlast each refused file.
  palette.rgb[3] = 9;
  mv::TileTable tiles;
  tiles.count = 3;
  mv::LevelMap level;
  for (const char* text : {"", " \n\t\n"}) {
    EXPECT_FALSE(mv::ReadPalette(dir.Write("p.cfg", text).c_str(), palette)) << "no colour word";
    EXPECT_EQ(palette.rgb[3], 9);
  }
  // The second text ends inside the five heading words and the third exactly after them, so
  // neither reaches a tile code.
  for (const char* text : {"", "only three words", "code name and three more\n"}) {
    EXPECT_FALSE(mv::ReadTiles(dir.Write("t.cfg", text).c_str(), tiles)) << "no tile: " << text;
    EXPECT_EQ(tiles.count, 3);
  }
  // In the last text there are digits, but each row is read from its start and a letter there ends
  // it at once.
  for (const char* text : {"", "\n\n", "no digits here", "x1 y2"}) {
    EXPECT_FALSE(mv::ReadLevelMap(dir.Write("m.map", text).c_str(), level)) << "no row: " << text;
    // These are the largest indexes, not sizes, so a map without rows must give 0 here and not -1.
    // The false result is what tells it from a map of one cell.
    EXPECT_EQ(level.largestX, 0);
    EXPECT_EQ(level.largestY, 0);
  }
  // One tile and one cell are enough to read (whether they make a level is the start's question).
  EXPECT_TRUE(mv::ReadPalette(dir.Write("p.cfg", PaletteWith(0, "FFFFFF")).c_str(), palette));
  // Heading and tile share a line, and the tile has neither a name nor a line end after it.
  EXPECT_TRUE(mv::ReadTiles(dir.Write("t.cfg", "a b c d e .70").c_str(), tiles));
  EXPECT_TRUE(mv::ReadLevelMap(dir.Write("m.map", "1").c_str(), level));
}

// A level is played only when the player's start cell lies in it and the tile table has every
// tile it uses.
TEST(MorkvaleDataFiles, ALevelNeedsItsStartCellAndItsTiles) {
  TempDir dir;
  mv::TileTable tiles;
  // Two tiles, numbered 0 and 1 by their order, so a map may use the digits 0 and 1.
  ASSERT_TRUE(mv::ReadTiles(dir.Write("t.cfg", "a b c d e .70 floor #29 wall").c_str(), tiles));
  struct Case { const char* map; std::string problem; };
  // The start cell (2, 4) needs at least three columns and five rows. The second map is one column
  // short, the third one row short, and the fourth is large enough but uses digit 2. An empty
  // problem means the level can be played.
  const Case cases[] = {
      {"111\n111\n111\n111\n111\n", ""},
      {"11\n11\n11\n11\n11\n", "no cell (2, 4) where the player starts"},
      {"111\n111\n111\n111\n", "no cell (2, 4) where the player starts"},
      {"111\n111\n121\n111\n111\n", "tile 2, which the tile table lacks"},
  };
  for (const Case& c : cases) {
    mv::LevelMap level;
    // Each of these maps reads without error; the fault is found by the separate check against the
    // tiles and the start cell.
    ASSERT_TRUE(mv::ReadLevelMap(dir.Write("m.map", c.map).c_str(), level)) << c.map;
    EXPECT_EQ(mv::LevelProblem(level, tiles, 2, 4), c.problem) << c.map;
  }
}

TEST(MorkvaleDataFiles, MapRowsOfDigits) {
  TempDir dir;
  mv::LevelMap level;
  ASSERT_TRUE(mv::ReadLevelMap(dir.Write("m.map", "0123\n4567x89 \n  222\n").c_str(), level));
  // The last row has blanks in front of its three digits. They take no cells, or the largest x
  // would be 4 instead of 2.
  EXPECT_EQ(level.largestX, 2);  // from the last row
  EXPECT_EQ(level.largestY, 2);
  // Cells are addressed as tile[x][y]. Column 3 lies beyond the largest x that the last row set,
  // yet the longer rows keep their tiles there.
  EXPECT_EQ(level.tile[3][0], 3);
  EXPECT_EQ(level.tile[3][1], 7);
  EXPECT_EQ(level.tile[4][1], 0) << "the first non-digit ends the row";
  EXPECT_EQ(level.tile[2][2], 2);
}

TEST(MorkvaleDataFiles, MapBoundsOfTheLevel) {
  TempDir dir;
  std::string text;
  // Each digit is its row number modulo 10, which lets a cell tell which row it came from.
  for (int row = 0; row < 200; ++row) text += std::string(300, static_cast<char>('0' + row % 10)) + "\n";
  mv::LevelMap level;
  ASSERT_TRUE(mv::ReadLevelMap(dir.Write("big.map", text).c_str(), level));
  EXPECT_EQ(level.largestX, 127);  // digits and rows beyond the level are skipped
  EXPECT_EQ(level.largestY, 127);
  // 127 % 10 is 7. Had the rows past the end been written over the last one, row 199 would have
  // left a 9.
  EXPECT_EQ(level.tile[127][127], 7);

  ASSERT_TRUE(mv::ReadLevelMap(dir.Write("tail.map", "1111\n222\nend\n").c_str(), level));
  // The row "end" still counts as row 2 for the largest y, while the largest x comes from "222".
  EXPECT_EQ(level.largestX, 2) << "a last row without digits: the last row with digits sets x";
  EXPECT_EQ(level.largestY, 2);
  // The big map had left a 1 in this cell, and "222" does not reach it, so the 0 can come only
  // from clearing.
  EXPECT_EQ(level.tile[3][1], 0) << "a new read starts from tile 0";

  EXPECT_FALSE(mv::ReadLevelMap(dir.Path("missing.map").c_str(), level));
  // Unlike the palette, strings and tiles, a level does not keep its old size when the file is
  // missing: it goes back from 2, 2 to 0, 0.
  EXPECT_EQ(level.largestX, 0);
  EXPECT_EQ(level.largestY, 0);
}

namespace {

// Saves a picture of w x h at the given depth whose glyph 65 ('A') has pixel (1, 2) set.
std::string SaveFontPicture(const TempDir& dir, const char* name, int w, int h, int depth) {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, depth, 0, 0, 0, 0);
  if (!s) return "";
  SDL_FillRect(s, nullptr, 0);
  // Only an 8-bit picture has one byte per pixel, which the write below relies on. At other depths
  // the picture stays blank, enough for a test that expects it to be refused.
  if (depth == 8) {
    SDL_Color colors[2] = {{10, 10, 10, 0}, {250, 250, 250, 0}};
    SDL_SetColors(s, colors, 0, 2);
    const int cw = w / 16, ch = h / 16;
    Uint8* pixels = static_cast<Uint8*>(s->pixels);
    // Glyphs lie in a 16 x 16 grid, and 65 is row 4, column 1. At 128 x 128 a glyph is 8 x 8, so
    // the pixel is at x = 9, y = 34. Rows are stepped by the pitch because SDL may pad them beyond
    // the width.
    pixels[(4 * ch + 2) * s->pitch + 1 * cw + 1] = 1;
  }
  const std::string path = dir.Path(name);
  SDL_SaveBMP(s, path.c_str());
  SDL_FreeSurface(s);
  return path;
}

}  // namespace

TEST(MorkvaleDataFiles, FontPictureOfEightBits) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  TempDir dir;
  mv::Font font;
  ASSERT_TRUE(font.Load(SaveFontPicture(dir, "font.bmp", 128, 128, 8).c_str()));
  EXPECT_EQ(font.GlyphWidth(), 8);
  EXPECT_EQ(font.GlyphHeight(), 8);
  int set = 0;
  // 256 glyphs of 64 pixels cover the whole 128 x 128 picture, so a sum of 1 rules out stray
  // pixels as well as a missing one.
  for (int code = 0; code < 256; ++code)
    for (int l = 0; l < 8; ++l)
      for (int k = 0; k < 8; ++k) set += font.Pixel(code, k, l);
  EXPECT_EQ(set, 1);
  EXPECT_EQ(font.Pixel(65, 1, 2), 1);

  // Pictures that do not fit leave the loaded font as it is.
  EXPECT_FALSE(font.Load(SaveFontPicture(dir, "deep.bmp", 128, 128, 24).c_str()));
  EXPECT_FALSE(font.Load(SaveFontPicture(dir, "large.bmp", 512, 256, 8).c_str()));
  // Eight pixels divided among sixteen columns would leave glyphs of width 0.
  EXPECT_FALSE(font.Load(SaveFontPicture(dir, "tiny.bmp", 8, 8, 8).c_str()));
  EXPECT_FALSE(font.Load(dir.Path("missing.bmp").c_str()));
  EXPECT_EQ(font.GlyphWidth(), 8);
  EXPECT_EQ(font.Pixel(65, 1, 2), 1);
  SDL_Quit();
}


TEST(MorkvaleDataFiles, FontHeadersClaimingAHugePictureAreRefusedBeforeDecoding) {
  TempDir dir;
  mv::Font font;
  struct Case { int32_t width, height; int bits; const char* why; };
  // These sizes defeat a check made on the product alone: in 32 bits 65536 * 65536 wraps to 0 and
  // 0x7FFFFFFF squared to 1, and two negative sizes multiply to a positive one. Each side has to
  // be checked by itself. The last case has a fitting size, so its depth must be the reason.
  const Case cases[] = {
      {0x7FFFFFFF, 0x7FFFFFFF, 8, "the largest picture there is"},
      {-0x7FFFFFFF, -0x7FFFFFFF, 8, "negative sizes"},
      {65536, 65536, 8, "2^32 pixels"},
      {257, 256, 8, "one column more than the font holds"},
      {128, 128, 32, "not 8 bits"},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(font.Load(dir.Write("huge.bmp", morkvale_test::BmpHeaders(c.width, c.height, c.bits)).c_str())) << c.why;
  // This has the right first two letters but ends after four bytes. The next is longer than the
  // usual 54 bytes of BMP headers but lacks those letters, so each fails for one reason.
  EXPECT_FALSE(font.Load(dir.Write("short.bmp", "BM12").c_str())) << "headers cut short";
  EXPECT_FALSE(font.Load(dir.Write("text.bmp", std::string(64, 'x')).c_str())) << "not a BMP";
  // One font took all the refused files, so a single one that left it partly set would show here.
  EXPECT_FALSE(font.Loaded());
}
