// Start-up and shutdown of the application object: SDL, the display and the built-in pictures.
#include <SDL/SDL.h>

#include <cstdlib>
#include <ctime>

#include "brenvik/ccg_game.h"
#include "brenvik/embedded_images.h"
#include "platform/platform.h"

int32_t screenshotCounter = 0;
int32_t worldMapChoice = 1;
int32_t editorBrush = 0;

namespace {

constexpr const char* kCaption = "Brenvik v0.1";
constexpr int kScreenW = 320;
constexpr int kScreenH = 240;
constexpr int kScreenBpp = 16;
constexpr int16_t kOriginX = 144;
constexpr int16_t kOriginY = 38;
constexpr int16_t kGridSize = 10;

using Key = PictureKey;

struct PictureRow {
  const char* name;
  SDL_Surface* CCGGame::*field;
  Key key;
};

// The pictures after the three tile sheets, in the order the object holds them.
constexpr PictureRow kPictures[] = {
    {"world_background",      &CCGGame::worldBackground,      Key::None},
    {"font",                  &CCGGame::font,                 Key::Magenta},
    {"menu_background",       &CCGGame::menuBackground,       Key::None},
    {"option_background",     &CCGGame::optionBackground,     Key::None},
    {"categories_background", &CCGGame::categoriesBackground, Key::None},
    {"talk_box",              &CCGGame::talkBox,              Key::Teal},
    {"shop_talk_overlay",     &CCGGame::shopTalkOverlay,      Key::Teal},
    {"shop_talk_box",         &CCGGame::shopTalkBox,          Key::None},
    {"dialog_box",            &CCGGame::dialogBox,            Key::Teal},
    {"cursor",                &CCGGame::cursorImage,          Key::Teal},
    {"splash",                &CCGGame::splashImage,          Key::None},
    {"world_map",             &CCGGame::worldMapImage,        Key::Teal},
    {"notice_board",          &CCGGame::noticeBoardImage,     Key::None},
    {"deck",                  &CCGGame::deckImage,            Key::Magenta},
    {"title_background",      &CCGGame::titleBackground,      Key::None},
    {"portrait",              &CCGGame::portraitImage,        Key::Magenta},
};

constexpr const char* kTileSheetNames[3] = {"tiles_home", "tiles_park", "tiles_shop"};

}  // namespace

// The pictures live as long as the object; freeing them here keeps leak checkers quiet.
CCGGame::~CCGGame() {
  for (SDL_Surface*& sheet : tileSheets) {
    SDL_FreeSurface(sheet);
    sheet = nullptr;
  }
  for (const PictureRow& row : kPictures) {
    SDL_FreeSurface(this->*row.field);
    this->*row.field = nullptr;
  }
  tileSet = nullptr;
  platform::Quit();
}

bool CCGGame::OpenDisplay() {
  if (!platform::Start(platform::Sound::Required)) return false;
  screen = platform::SetVideoMode(kScreenW, kScreenH, kScreenBpp, 0);
  SDL_WM_SetCaption(kCaption, kCaption);
  SDL_ShowCursor(0);
  platform::OpenPad(0);  // the console's pad; a keyboard alone also plays
  return screen != nullptr;
}

bool CCGGame::LoadImages() {
  for (int i = 0; i < 3; ++i) {
    SDL_Surface* sheet = DecodeEmbedded(kTileSheetNames[i]);
    if (sheet == nullptr) return false;
    // Blitted up to 300 times a frame, so they live in the display's format.
    SDL_Surface* converted = SDL_ConvertSurface(sheet, screen->format, SDL_HWSURFACE | SDL_DOUBLEBUF);
    SDL_FreeSurface(sheet);
    if (converted == nullptr) return false;
    ApplyKey(converted, Key::Teal);
    tileSheets[i] = converted;
  }
  for (const PictureRow& row : kPictures) {
    SDL_Surface* surface = DecodeEmbedded(row.name);
    if (surface == nullptr) return false;
    ApplyKey(surface, row.key);
    this->*row.field = surface;
  }
  return true;
}

InitResult CCGGame::Init() {
  if (!OpenDisplay()) return InitResult::NoDisplay;
  srand(static_cast<unsigned>(time(nullptr)));
  if (!LoadImages()) return InitResult::BadPicture;
  editorMode = 0;
  originX = kOriginX;
  cols = kGridSize;
  originY = kOriginY;
  rows = kGridSize;
  for (auto& row : tileTypes) {
    for (int32_t& code : row) code = 0;
  }
  return InitResult::Ok;
}
