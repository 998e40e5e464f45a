// Decoding the built-in pictures once, with their colour keys.
#include "brenvik/kit/picture_store.h"

#include "brenvik/kit/embedded_images.h"
#include "platform/platform.h"

namespace brenvik {

namespace {

using Key = PictureKey;

// How Load treats one picture: the slot it fills, the embedded name it is decoded from, the colour
// made transparent and the kind of conversion.
struct PictureRow {
  Picture picture;
  const char* name;
  Key key;
  bool displayFormat;  // blitted up to 300 times a frame, so kept in the display's format
};

// The splash names the buttons of the machine it runs on.
constexpr const char* kSplashName = platform::IsHandheld() ? "splash_handheld" : "splash";

// Load files each surface under the row's picture value, so the rows may stand in any order. Each
// picture needs exactly one row: a repeated one would overwrite the surface stored before it.
constexpr PictureRow kRows[] = {
    {Picture::TilesHome,            "tiles_home",            Key::Teal,    true},
    {Picture::TilesPark,            "tiles_park",            Key::Teal,    true},
    {Picture::TilesShop,            "tiles_shop",            Key::Teal,    true},
    {Picture::WorldBackground,      "world_background",      Key::None,    false},
    {Picture::Font,                 "font",                  Key::Magenta, false},
    {Picture::MenuBackground,       "menu_background",       Key::None,    false},
    {Picture::OptionBackground,     "option_background",     Key::None,    false},
    {Picture::CategoriesBackground, "categories_background", Key::None,    false},
    {Picture::TalkBox,              "talk_box",              Key::Teal,    false},
    {Picture::ShopTalkOverlay,      "shop_talk_overlay",     Key::Teal,    false},
    {Picture::ShopTalkBox,          "shop_talk_box",         Key::None,    false},
    {Picture::DialogBox,            "dialog_box",            Key::Teal,    false},
    {Picture::Cursor,               "cursor",                Key::Teal,    false},
    {Picture::Splash,               kSplashName,             Key::None,    false},
    {Picture::WorldMap,             "world_map",             Key::Teal,    false},
    {Picture::NoticeBoard,          "notice_board",          Key::None,    false},
    {Picture::DeckPacks,            "deck",                  Key::Magenta, false},
    {Picture::TitleBackground,      "title_background",      Key::None,    false},
    {Picture::Portrait,             "portrait",              Key::Magenta, false},
    {Picture::HighlightFrame,       "highlight_frame",       Key::Magenta, false},
    {Picture::TableBackground,      "table_background",      Key::None,    false},
    {Picture::CardBack,             "card_back",             Key::Magenta, false},
    {Picture::MiniCards,            "mini_cards",            Key::Magenta, false},
    {Picture::FlipStrip,            "flip_strip",            Key::Magenta, false},
    {Picture::StackStrip,           "stack_strip",           Key::Magenta, false},
    {Picture::CardFront,            "card_front",            Key::Magenta, false},
};
// Count follows the last picture, so its value is the number of pictures, and a new one without a
// row stops the build. Only the number is compared: a repeated row hiding a missing one would
// pass.
static_assert(sizeof kRows / sizeof kRows[0] == static_cast<size_t>(Picture::Count), "one row per picture");

}  // namespace

// Stops at the first failure. The pictures stored until then stay in their slots and are released
// by Free or the destructor. Slots are overwritten without being released, so call Free before
// loading a second time.
bool PictureStore::Load(SDL_PixelFormat* display) {
  for (const PictureRow& row : kRows) {
    SDL_Surface* surface = DecodeEmbedded(row.name);
    if (surface == nullptr) return false;
    if (row.displayFormat) {
      SDL_Surface* converted = SDL_ConvertSurface(surface, display, SDL_HWSURFACE | SDL_DOUBLEBUF);
      // Freed before the result is checked, so the decoded surface is released on the failure path
      // too.
      SDL_FreeSurface(surface);
      if (converted == nullptr) return false;
      surface = converted;
    } else if (display != nullptr && surface->format->Amask == 0) {
      // Converted once, as every blit would otherwise convert it again; the key is mapped after,
      // in the new format. Pictures with an alpha channel keep their own format.
      if (SDL_Surface* converted = SDL_ConvertSurface(surface, display, SDL_SWSURFACE)) {
        // A failed conversion here is no error: the decoded surface is kept as it is and only
        // blits more slowly, whereas a tile sheet that cannot be converted fails the load.
        SDL_FreeSurface(surface);
        surface = converted;
      }
    }
    // The same magenta is 0xF81F in a 16-bit 5-6-5 format and 0xFF00FF in a 32-bit one, so the key
    // is set on the surface that is finally kept.
    ApplyKey(surface, row.key);
    surfaces_[static_cast<int>(row.picture)] = surface;
  }
  return true;
}

void PictureStore::Free() {
  // The reference lets the null reach the array itself, so that the destructor can call Free again
  // without a double release. Slots never filled are null, which SDL_FreeSurface ignores.
  for (SDL_Surface*& surface : surfaces_) {
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
}

}  // namespace brenvik
