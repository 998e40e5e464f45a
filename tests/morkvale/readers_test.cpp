// The data-file readers on small fixtures, well-formed and malformed: nothing may be written
// outside its table and every malformation has a settled outcome.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cstring>
#include <string>

#include "tests/morkvale/fixture.h"
#include "morkvale/globalvar.h"
#include "morkvale/initall.h"
#include "morkvale/sfont.h"

namespace mv = morkvale;
using morkvale_test::TempDir;

namespace {

// Palette file of 16 words: `word` as colour k, black elsewhere.
std::string PaletteWith(int k, const std::string& word) {
  std::string text;
  for (int i = 0; i < 16; ++i) text += (i == k ? word : std::string("000000")) + (i % 4 == 3 ? "\n" : " ");
  return text;
}

struct Rgb { int r, g, b; };
Rgb PaletteAt(int index) {
  return {mv::palette[3 * index], mv::palette[3 * index + 1], mv::palette[3 * index + 2]};
}

}  // namespace

TEST(MorkvaleReaders, ClientConfigKeepsTheFixedScreen) {
  TempDir dir;
  mv::LoadConfig(dir.Write("a.cfg", "640 480 1\n").c_str());
  EXPECT_EQ(mv::FullScreen, 1);
  EXPECT_EQ(mv::Screen_Width, 320);
  EXPECT_EQ(mv::Screen_Height, 240);
  mv::LoadConfig(dir.Write("b.cfg", "99999999999999999999 -99999999999999999999 7").c_str());
  EXPECT_EQ(mv::FullScreen, 7);
  mv::LoadConfig(dir.Path("missing.cfg").c_str());
  EXPECT_EQ(mv::FullScreen, 7);
  // Reading stops where a word is not a number, as "%d %d %d" does: the flag stays.
  for (const char* text : {"320 240", "abc 1 2", "320x240 0 3", "320 240 -"}) {
    mv::LoadConfig(dir.Write("c.cfg", text).c_str());
    EXPECT_EQ(mv::FullScreen, 7) << text;
  }
  mv::LoadConfig(dir.Write("d.cfg", "320 240 0x1").c_str());
  EXPECT_EQ(mv::FullScreen, 0) << "the third number ends where its digits end";
}

TEST(MorkvaleReaders, PaletteWordsAreBlueGreenRed) {
  TempDir dir;
  ASSERT_TRUE(mv::LoadPalette(dir.Write("green.cfg", PaletteWith(5, "00FF00")).c_str()));
  const Rgb green = PaletteAt(5);
  EXPECT_EQ(green.r, 0);
  EXPECT_EQ(green.g, 255);
  EXPECT_EQ(green.b, 0);
  EXPECT_EQ(PaletteAt(16 * 8 + 5).g, 127);
  EXPECT_EQ(PaletteAt(16 * 15 + 5).g, 15);
  EXPECT_EQ(PaletteAt(16 * 1 + 5).g, 239);

  struct Case { const char* word; Rgb expected; };
  const Case cases[] = {
      {"0000FF", {255, 0, 0}},        // red is the last pair
      {"FF0000", {0, 0, 255}},        // blue the first
      {"123456", {0x56, 0x34, 0x12}},
      {"ff00FF", {255, 0, 0}},        // lower-case digits are not accepted: they read as 0
      {"GG8000", {0, 0x80, 0}},       // nor are other characters
      {"80", {0, 0, 0x80}},           // missing digits read as 0
      {"0000FF00112233445566778899AABBCCDDEEFF0000FF00112233445566778899AABBCCDDEEFF"
       "0000FF00112233445566778899AABBCCDDEEFF0000FF00112233445566778899AABBCCDDEEFF"
       "0000FF00112233445566778899AABBCCDDEEFF0000FF00112233445566778899AABBCCDDEEFF"
       "0000FF00112233445566778899AABBCCDDEEFF0000FF00112233445566778899AABBCCDDEEFF",
       {255, 0, 0}},                  // an over-long word counts once, by its first six digits
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(mv::LoadPalette(dir.Write("p.cfg", PaletteWith(3, c.word)).c_str()));
    const Rgb got = PaletteAt(3);
    EXPECT_EQ(got.r, c.expected.r) << c.word;
    EXPECT_EQ(got.g, c.expected.g) << c.word;
    EXPECT_EQ(got.b, c.expected.b) << c.word;
    EXPECT_EQ(PaletteAt(15).r, 0) << "the words after it keep their places: " << c.word;
  }
}

TEST(MorkvaleReaders, ShortOrMissingPalette) {
  TempDir dir;
  ASSERT_TRUE(mv::LoadPalette(dir.Write("short.cfg", "FFFFFF 0000FF").c_str()));
  EXPECT_EQ(PaletteAt(1).r, 255);
  EXPECT_EQ(PaletteAt(2).r, 0);  // colours the file does not give stay black
  mv::palette[0] = 77;
  EXPECT_FALSE(mv::LoadPalette(dir.Path("missing.cfg").c_str()));
  EXPECT_EQ(mv::palette[0], 77);
}

TEST(MorkvaleReaders, StringTableTakesTextsBetweenApostrophes) {
  TempDir dir;
  ASSERT_TRUE(mv::LoadStrings(dir.Write("s.dat", "0 'Alpha one'\nnoise 1 'B'\n''\n'last'").c_str()));
  EXPECT_STREQ(mv::str_item[0], "Alpha one");
  EXPECT_STREQ(mv::str_item[1], "B");
  EXPECT_STREQ(mv::str_item[2], "");  // an empty text still takes its slot
  EXPECT_STREQ(mv::str_item[3], "last");
  EXPECT_STREQ(mv::str_item[4], "");
}

TEST(MorkvaleReaders, StringTableBounds) {
  TempDir dir;
  const std::string longText(100, 'x');
  std::string many = "'" + longText + "'";
  for (int i = 1; i < 300; ++i) many += " '" + std::to_string(i) + "'";
  many += " 'never closed";
  ASSERT_TRUE(mv::LoadStrings(dir.Write("long.dat", many).c_str()));
  EXPECT_EQ(std::strlen(mv::str_item[0]), 63u);  // cut to the slot
  EXPECT_STREQ(mv::str_item[1], "1");
  EXPECT_STREQ(mv::str_item[255], "255");        // texts beyond the 256 slots are dropped

  ASSERT_TRUE(mv::LoadStrings(dir.Write("open.dat", "'one' 'two is open").c_str()));
  EXPECT_STREQ(mv::str_item[1], "two is open");  // a text open at the end keeps what was read
  EXPECT_STREQ(mv::str_item[255], "");           // a new load starts from empty slots

  EXPECT_FALSE(mv::LoadStrings(dir.Path("missing.dat").c_str()));
  EXPECT_STREQ(mv::str_item[0], "one");
}

TEST(MorkvaleReaders, TileTableCodeWords) {
  TempDir dir;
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
  ASSERT_TRUE(mv::LoadTiles(dir.Write("t.cfg", text).c_str()));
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
  EXPECT_EQ(mv::tiletypes, 8);
  for (const Row& r : rows) {
    EXPECT_EQ(mv::tilechar[r.tile], static_cast<uint8_t>(r.ch)) << r.tile;
    EXPECT_EQ(mv::tilecolor[r.tile], r.color) << r.tile;
    EXPECT_EQ(mv::tileblock[r.tile], r.block) << r.tile;
    EXPECT_STREQ(mv::tilename[r.tile], r.name) << r.tile;
  }
}

TEST(MorkvaleReaders, TileTableBounds) {
  TempDir dir;
  std::string text = "a b c d e\n";
  for (int i = 0; i < 300; ++i) text += (i < 256 ? ".11 t" : "#99 beyond") + std::string("\n");
  ASSERT_TRUE(mv::LoadTiles(dir.Write("many.cfg", text).c_str()));
  EXPECT_EQ(mv::tiletypes, 256);
  EXPECT_EQ(mv::tilechar[255], '.');
  EXPECT_EQ(mv::tileblock[255], 1);

  ASSERT_TRUE(mv::LoadTiles(dir.Write("header.cfg", "only three words").c_str()));
  EXPECT_EQ(mv::tiletypes, 0);
  EXPECT_EQ(mv::tilechar[0], ' ');
  EXPECT_FALSE(mv::LoadTiles(dir.Path("missing.cfg").c_str()));
}

namespace {

// Saves a picture of w x h at the given depth whose glyph 65 ('A') has pixel (1, 2) set.
std::string SaveFontPicture(const TempDir& dir, const char* name, int w, int h, int depth) {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, depth, 0, 0, 0, 0);
  if (!s) return "";
  SDL_FillRect(s, nullptr, 0);
  if (depth == 8) {
    SDL_Color colors[2] = {{10, 10, 10, 0}, {250, 250, 250, 0}};
    SDL_SetColors(s, colors, 0, 2);
    const int cw = w / 16, ch = h / 16;
    Uint8* pixels = static_cast<Uint8*>(s->pixels);
    pixels[(4 * ch + 2) * s->pitch + 1 * cw + 1] = 1;
  }
  const std::string path = dir.Path(name);
  SDL_SaveBMP(s, path.c_str());
  SDL_FreeSurface(s);
  return path;
}

}  // namespace

TEST(MorkvaleReaders, FontPictureOfEightBits) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  TempDir dir;
  ASSERT_TRUE(mv::s_initfont(SaveFontPicture(dir, "font.bmp", 128, 128, 8).c_str()));
  EXPECT_EQ(mv::fontx, 128);
  EXPECT_EQ(mv::fonty, 128);
  EXPECT_EQ(mv::charx, 8);
  EXPECT_EQ(mv::chary, 8);
  int set = 0;
  for (int i = 0; i < 128 * 128; ++i) set += mv::fontdata[i];
  EXPECT_EQ(set, 1);
  EXPECT_EQ(mv::fontdata[(4 * 8 + 2) * 128 + 8 + 1], 1);

  // Pictures that do not fit leave the loaded font as it is.
  EXPECT_FALSE(mv::s_initfont(SaveFontPicture(dir, "deep.bmp", 128, 128, 24).c_str()));
  EXPECT_FALSE(mv::s_initfont(SaveFontPicture(dir, "large.bmp", 512, 256, 8).c_str()));
  EXPECT_FALSE(mv::s_initfont(SaveFontPicture(dir, "tiny.bmp", 8, 8, 8).c_str()));
  EXPECT_FALSE(mv::s_initfont(dir.Path("missing.bmp").c_str()));
  EXPECT_EQ(mv::fontx, 128);
  EXPECT_EQ(mv::charx, 8);
  SDL_Quit();
}
