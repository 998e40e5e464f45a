// Building the deck (pictures and card table) and the rule that decides a category.
#include "brenvik/duel/deck.h"

#include <SDL/SDL_image.h>

#include <cstdio>

namespace {

constexpr int kMinCards = 3;

struct DeckPicture {
  Picture picture;
  SDL_Surface* Deck::*field;
};

constexpr DeckPicture kDeckPictures[] = {
    {Picture::Font,            &Deck::font},
    {Picture::HighlightFrame,  &Deck::highlightFrame},
    {Picture::TableBackground, &Deck::tableBackground},
    {Picture::CardBack,        &Deck::cardBack},
    {Picture::MiniCards,       &Deck::miniCards},
    {Picture::FlipStrip,       &Deck::flipStrip},
    {Picture::StackStrip,      &Deck::stackStrip},
    {Picture::CardFront,       &Deck::cardFront},
    {Picture::Cursor,          &Deck::cursorImage},
    {Picture::DialogBox,       &Deck::dialogBox},
};

// Categories compared as the 16-bit numbers the values fit in; the higher wins.
int16_t Value16(int category, const Card& card) {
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

Deck::Deck(SDL_Surface* display, const PictureStore& store) : screen(display) {
  for (const DeckPicture& row : kDeckPictures) this->*row.field = store[row.picture];
  FillCardTable();
  for (int i = 0; i < kCardCount; ++i) {
    char path[64];
    std::snprintf(path, sizeof path, "gfx/cards/%s.png", cards[i].id);
    pictures[i] = LoadCardPicture(path, display->format);
    // A missing or unreadable picture leaves the card's picture window empty.
    if (pictures[i] == nullptr) std::fprintf(stderr, "brenvik: card picture %s could not be loaded\n", path);
  }
  minCards = kMinCards;
}

Deck::~Deck() {
  for (SDL_Surface*& picture : pictures) {
    SDL_FreeSurface(picture);
    picture = nullptr;
  }
}

bool Deck::CompareCards(int category, const Card& a, const Card& b) {
  if (category == 2) {
    if (a.acceleration != b.acceleration) return a.acceleration < b.acceleration;
  } else if (category >= 1 && category <= 6) {
    const int16_t va = Value16(category, a), vb = Value16(category, b);
    if (va != vb) return va > vb;
  }
  return a.tieBreak > b.tieBreak;
}

bool Deck::CompareCards(int category, int a, int b) const {
  return CompareCards(category, cards[a], cards[b]);
}
