// Building the deck (pictures and card table) and the rule that decides a category.
#include "brenvik/duel/deck.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/file_read.h"
#include "platform/picture_decode.h"

namespace brenvik {

namespace {

// Sets up the deck and decides which of two cards wins a category. The constructor borrows the
// shared pictures from the store, copies the card table, then loads a picture for each card: a
// size-limited read, a header check, decoding and conversion to the display's format. A picture
// that fails at one of these steps stays null and the loop goes on. The comparison reads only card
// values, so it does not depend on the pictures.
constexpr size_t kMostCardPictureBytes = 4 * 1024 * 1024;
// At this limit on both sides and four bytes a pixel, a decoded picture takes 4096 x 4096 x 4
// bytes, or 64 MiB.
constexpr uint32_t kMostCardSide = 4096;

constexpr int kMinCards = 3;

// Pairs a store picture with the deck member that receives it, so the constructor can fill the
// members in one loop.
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
    // Category 6 lands here; 2 does not, as CompareCards handles it before calling.
    default: return static_cast<int16_t>(card.rpm);
  }
}

// A PNG whose header claims a picture larger than any card could ask the decoder for gigabytes:
// the size in its first chunk (IHDR) is checked before decoding.
bool PngSizeFits(const std::string& bytes) {
  constexpr size_t kSignature = 8, kWidthAt = 16, kHeightAt = 20;
  // The length is tested first because compare throws when its start lies past the end. The height
  // ends at byte 24, so shorter data is refused.
  if (bytes.size() < kHeightAt + 4 || bytes.compare(12, 4, "IHDR") != 0) return false;
  auto be32 = [&bytes](size_t at) {
    uint32_t v = 0;
    // PNG stores the high byte first: 0, 0, 1, 44 becomes 256 + 44 = 300. The cast keeps bytes
    // above 127 from turning negative and spoiling the higher bits.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
  };
  static_assert(kSignature + 8 == kWidthAt, "IHDR's width follows the signature and the chunk's length and type");
  const uint32_t width = be32(kWidthAt), height = be32(kHeightAt);
  return width >= 1 && height >= 1 && width <= kMostCardSide && height <= kMostCardSide;
}

}  // namespace

SDL_Surface* LoadCardPicture(const char* path, SDL_PixelFormat* format) {
  std::string bytes, reason;
  if (!platform::ReadSmallFile(path, kMostCardPictureBytes, &bytes, &reason)) return nullptr;
  if (!PngSizeFits(bytes)) return nullptr;
  SDL_Surface* loaded = platform::DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &reason);
  if (loaded == nullptr) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurface(loaded, format, SDL_HWSURFACE | SDL_DOUBLEBUF);
  // Conversion makes a new surface, so the decoded one is released whether or not it succeeded; a
  // failed conversion reaches the caller as null.
  SDL_FreeSurface(loaded);
  return converted;
}

Deck::Deck(SDL_Surface* display, const PictureStore& store, platform::RandomSource& randomSource)
    : screen(display), random(randomSource) {
  for (const DeckPicture& row : kDeckPictures) this->*row.field = store[row.picture];
  // Must come before the loop, which builds names such as gfx/cards/a1.png from the ids.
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
  // Only the card pictures are freed, as the other surfaces belong to the store. SDL_FreeSurface
  // accepts null, so pictures that failed to load need no test.
  for (SDL_Surface*& picture : pictures) {
    SDL_FreeSurface(picture);
    picture = nullptr;
  }
}

bool Deck::CompareCards(int category, const Card& a, const Card& b) {
  if (category == 2) {
    // Here the lower number wins: 4.8 beats 5.0. Equal values fall through to the tie-break.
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

}  // namespace brenvik
