// Building the deck (pictures and card table) and the rule that decides a category.
#include "brenvik/duel/ccg_trumps.h"

#include <SDL/SDL_image.h>

#include <cstdio>

#include "brenvik/embedded_images.h"

namespace {

constexpr int kMinCards = 3;

using Key = PictureKey;

struct DeckPicture {
  const char* name;
  SDL_Surface* CCGTrumps::*field;
  Key key;
};

// Decoded in this order.
constexpr DeckPicture kDeckPictures[] = {
    {"font",             &CCGTrumps::font,            Key::Magenta},
    {"highlight_frame",  &CCGTrumps::highlightFrame,  Key::Magenta},
    {"table_background", &CCGTrumps::tableBackground, Key::None},
    {"card_back",        &CCGTrumps::cardBack,        Key::Magenta},
    {"mini_cards",       &CCGTrumps::miniCards,       Key::Magenta},
    {"flip_strip",       &CCGTrumps::flipStrip,       Key::Magenta},
    {"stack_strip",      &CCGTrumps::stackStrip,      Key::Magenta},
    {"card_front",       &CCGTrumps::cardFront,       Key::Magenta},
    {"cursor",           &CCGTrumps::cursorImage,     Key::Teal},
    {"dialog_box",       &CCGTrumps::dialogBox,       Key::Teal},
};

// Categories compared as the 16-bit numbers the values fit in; the higher wins.
int16_t Value16(int category, const CCGCard& card) {
  switch (category) {
    case 1: return static_cast<int16_t>(card.topSpeed);
    case 3: return static_cast<int16_t>(card.power);
    case 4: return static_cast<int16_t>(card.cubicCapacity);
    case 5: return static_cast<int16_t>(card.cylinders);
    default: return static_cast<int16_t>(card.rpm);
  }
}

}  // namespace

SDL_Surface* LoadCardPicture(const char* path, SDL_PixelFormat* format) {
  SDL_Surface* loaded = IMG_Load(path);
  if (loaded == nullptr) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurface(loaded, format, SDL_HWSURFACE | SDL_DOUBLEBUF);
  SDL_FreeSurface(loaded);
  return converted;
}

CCGTrumps::CCGTrumps(SDL_Surface* screen) : screen(screen) {
  for (const DeckPicture& picture : kDeckPictures) {
    SDL_Surface* surface = DecodeEmbedded(picture.name);
    ApplyKey(surface, picture.key);
    this->*picture.field = surface;
  }
  FillCardTable();
  for (int i = 0; i < kCardCount; ++i) {
    char path[64];
    std::snprintf(path, sizeof path, "gfx/cards/%s.png", cards[i].id);
    pictures[i] = LoadCardPicture(path, screen->format);
    // A missing or unreadable picture leaves the card's picture window empty.
    if (pictures[i] == nullptr) std::fprintf(stderr, "brenvik: card picture %s could not be loaded\n", path);
  }
  minCards = kMinCards;
}

// The surfaces live as long as the deck; freeing them here keeps leak checkers quiet. A deck kept
// to the end of the run may outlive SDL, and a surface in video memory cannot be released then;
// the process is ending, so they are left to it.
CCGTrumps::~CCGTrumps() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  for (const DeckPicture& picture : kDeckPictures) {
    SDL_FreeSurface(this->*picture.field);
    this->*picture.field = nullptr;
  }
  for (SDL_Surface*& picture : pictures) {
    SDL_FreeSurface(picture);
    picture = nullptr;
  }
}

bool CCGTrumps::CompareCards(int category, const CCGCard& a, const CCGCard& b) {
  if (category == 2) {
    if (a.acceleration != b.acceleration) return a.acceleration < b.acceleration;
  } else if (category >= 1 && category <= 6) {
    const int16_t va = Value16(category, a), vb = Value16(category, b);
    if (va != vb) return va > vb;
  }
  return a.tieBreak > b.tieBreak;
}

bool CCGTrumps::CompareCards(int category, int a, int b) const {
  return CompareCards(category, cards[a], cards[b]);
}
