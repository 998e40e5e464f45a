// The built-in pictures: every one decodes at its size, and a broken one is reported, not fatal;
// the display they are keyed for, in a window titled with the version.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "brenvik/game.h"
#include "brenvik/kit/embedded_images.h"
#include "platform/version.h"
#include "tests/brenvik/fixture.h"

using namespace brenvik;  // the game under test

namespace {

using brenvik_test::BrenvikGameTest;

// Names a built-in picture and the width and height in pixels it must decode to.
struct PictureSize {
  const char* name;
  int w, h;
};

// One row for each built-in picture, 27 in all. Adding or removing a picture means changing this
// table too, because the test below compares its length with kEmbeddedImageCount.
constexpr PictureSize kSizes[] = {
    {"tiles_home",            320, 200},
    {"tiles_park",            320, 200},
    {"tiles_shop",            320, 200},
    {"world_background",      320, 240},
    {"font",                  760,   8},
    {"menu_background",       320, 240},
    {"option_background",     320, 240},
    {"categories_background", 320, 240},
    {"talk_box",              320,  50},
    {"shop_talk_overlay",     320,  50},
    {"shop_talk_box",         320,  50},
    {"dialog_box",            320,  50},
    {"cursor",                 32,  32},
    {"splash",                320, 240},
    {"splash_handheld",       320, 240},
    {"world_map",             320, 240},
    {"notice_board",          320, 240},
    {"deck",                   56,  54},
    {"title_background",      320, 240},
    {"portrait",              320,  50},
    {"highlight_frame",        40,  16},
    {"table_background",      320, 240},
    {"card_back",             136, 203},
    {"mini_cards",             40,  28},
    {"flip_strip",            100,  56},
    {"stack_strip",           308,  30},
    {"card_front",            136, 203},
};

TEST(BrenvikPictures, EveryBuiltInPictureDecodesAtItsSize) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  // The loop visits only the names listed above, so a built-in picture without a row would go
  // unchecked; comparing the counts catches that.
  EXPECT_EQ(kEmbeddedImageCount, sizeof kSizes / sizeof kSizes[0]);
  for (const PictureSize& expected : kSizes) {
    SCOPED_TRACE(expected.name);
    SDL_Surface* surface = DecodeEmbedded(expected.name);
    // A fatal check, since the size checks below read through the pointer.
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, expected.w);
    EXPECT_EQ(surface->h, expected.h);
    // The decoded surface belongs to the caller, so each one is freed before the next is decoded.
    SDL_FreeSurface(surface);
  }
  SDL_Quit();
}

TEST(BrenvikPictures, BrokenPictureIsNamedOnStandardErrorAndGivesNull) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  // The eight-byte PNG signature and three more bytes: it starts as a PNG but ends inside the
  // four-byte length of the first chunk.
  const unsigned char truncated[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0};
  // One capture spans both failing calls, so their messages are searched in the same text.
  testing::internal::CaptureStderr();
  // "splash" is also a valid built-in name, so a null result shows that the bytes passed in were
  // decoded, not the built-in picture.
  SDL_Surface* broken = DecodeEmbedded("splash", truncated, sizeof truncated);
  SDL_Surface* missing = DecodeEmbedded("no_such_picture");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(broken, nullptr);
  EXPECT_EQ(missing, nullptr);
  // The quotes are part of the search: the message must contain the name in quotation marks.
  EXPECT_NE(err.find("\"splash\""), std::string::npos) << err;
  EXPECT_NE(err.find("\"no_such_picture\""), std::string::npos) << err;
  SDL_Quit();
}

TEST_F(BrenvikGameTest, InitOpensTheDisplayTitledWithTheVersionAndKeysThePictures) {
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->w, 320);
  EXPECT_EQ(Screen()->h, 240);
  EXPECT_EQ(Screen()->format->BitsPerPixel, 16);
  // SDL keeps ownership of both caption strings, so they are only read here and not freed.
  char* title = nullptr;
  char* iconTitle = nullptr;
  SDL_WM_GetCaption(&title, &iconTitle);
  const std::string expectedTitle = std::string("Brenvik ") + platform::kVersion;
  EXPECT_STREQ(title, expectedTitle.c_str());
  EXPECT_STREQ(iconTitle, expectedTitle.c_str());
  // The tile sheets are in the display's format, keyed with the teal colour.
  for (Picture tiles : {Picture::TilesHome, Picture::TilesPark, Picture::TilesShop}) {
    SDL_Surface* sheet = Pictures()[tiles];
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->format->BitsPerPixel, Screen()->format->BitsPerPixel);
    EXPECT_TRUE(sheet->flags & SDL_SRCCOLORKEY);
    // The colour key is stored as a pixel value in the sheet's own format, so the expected colour
    // is mapped through that format. In a 5-6-5 layout, for instance, 71, 108, 108 becomes 8, 27,
    // 13.
    EXPECT_EQ(sheet->format->colorkey, SDL_MapRGB(sheet->format, 71, 108, 108));
  }
  EXPECT_TRUE(Pictures()[Picture::Font]->flags & SDL_SRCCOLORKEY);
  EXPECT_EQ(Pictures()[Picture::Font]->format->colorkey, SDL_MapRGB(Pictures()[Picture::Font]->format, 255, 0, 255));
  // The splash has no key, so a blit leaves out none of its colours.
  EXPECT_FALSE(Pictures()[Picture::Splash]->flags & SDL_SRCCOLORKEY);
  EXPECT_TRUE(Pictures()[Picture::DialogBox]->flags & SDL_SRCCOLORKEY);
}

}  // namespace
