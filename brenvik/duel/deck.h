// The rally trumps deck: its 32 cards, the pictures the duels draw with, the category rule and
// the card drawing and animation pieces.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <functional>

#include "brenvik/duel/card_table.h"
#include "brenvik/kit/picture_store.h"
#include "brenvik/kit/yes_no.h"
#include "platform/random_source.h"

namespace brenvik {

struct Card {
  char id[3];
  char shortName[12];
  char longName[33];
  int32_t topSpeed;
  double acceleration;
  int32_t power;
  int32_t cubicCapacity;
  int32_t cylinders;
  int32_t rpm;
  int32_t tieBreak;
  int32_t cpuChoices[6];
};

// Reads a card picture file (PNG) in the display's pixel format; null when it is missing, not a
// regular file, too large, claims a size larger than a card could be, or cannot be decoded.
SDL_Surface* LoadCardPicture(const char* path, SDL_PixelFormat* format);

class Deck {
 public:
  static constexpr int kCardCount = kRallyCardCount;
  // One frame of the shuffled pile in stackStrip, and one small card in miniCards and flipStrip.
  static constexpr int kStackW = 44, kStackH = 30;
  static constexpr int kMiniW = 20, kMiniH = 28;

  // Draws into `screen` with the store's pictures and deals with `random`, both of which must
  // outlive the deck; loads the 32 card pictures from gfx/cards.
  Deck(SDL_Surface* screen, const PictureStore& pictures, platform::RandomSource& random);
  virtual ~Deck();
  Deck(const Deck&) = delete;
  Deck& operator=(const Deck&) = delete;

  void FillCardTable();
  // Whether card a beats card b in the category (1..6); equal values and unknown categories
  // go to the higher tie-break, so exactly one card wins.
  bool CompareCards(int category, int a, int b) const;
  static bool CompareCards(int category, const Card& a, const Card& b);

  // card: 0..31, or -1 for the back. shown: 0 all values, 1..6 that one, other numbers none.
  void DrawCard(int x, int y, int card, int shown);
  void DrawHighlight(int x, int y, int category);
  void PaceFrame(Uint32 frameStart, Uint32 frameMs);
  void ShuffleAnimation(int x, int y, int cycles, Uint8 r, Uint8 g, Uint8 b);
  void FlipMiniCard(int x, int y, int direction, Uint8 r, Uint8 g, Uint8 b);
  // A question; on a PC a close while it is shown asks the quit question over it.
  bool AskYesNo(const char* question);
  // The quit question of Escape and the window's close button (RunQuitQuestion): on a PC a second
  // close answers Yes and Yes ends the program.
  bool AskToClose();
  // Every duel screen's close hook (ModalScreen::close): AskToClose on a PC, null on the handheld.
  std::function<void()> CloseQuestion();
  // The screenshot key ('s') of the game around the duels, on every duel screen.
  void TakeScreenshotKey(const SDL_Event& e);
  // Takes every pending event during an animation: only the screenshot key is kept, and on a PC a
  // close is kept for AskIfClosed (the handheld drops it).
  void DropEvents();
  // Asks the quit question for a close that an animation took, once the duel waits for the
  // player again (a screen's `shown`, after its first frame).
  void AskIfClosed();

  // The two duels: each is a modal screen loop of its own and returns when its game is over.
  void PlayTrumps();
  void PlayTenCardBattle();
  // Trumps' start: returns the first turn (0 player, 1 CPU) and shuffles dealOrder.
  int ShuffleDeal();
  // One 10 Card Battle pairing: a point to the player when their card wins the category, else
  // a point to the other side.
  void ScoreBattle(int category, int playerCard, int otherCard, int16_t& playerPoints, int16_t& otherPoints) const;

  SDL_Surface* screen;
  platform::RandomSource& random;  // the game's: deals, the CPU's choices, the ten cards
  // Borrowed from the picture store.
  SDL_Surface* dialogBox = nullptr;
  SDL_Surface* cursorImage = nullptr;
  SDL_Surface* font = nullptr;
  SDL_Surface* highlightFrame = nullptr;
  SDL_Surface* tableBackground = nullptr;
  SDL_Surface* miniCards = nullptr;
  SDL_Surface* stackStrip = nullptr;
  SDL_Surface* flipStrip = nullptr;
  SDL_Surface* cardFront = nullptr;
  SDL_Surface* cardBack = nullptr;
  SDL_Surface* pictures[kCardCount] = {};  // the cars, owned by the deck
  Card cards[kCardCount] = {};
  int32_t dealOrder[kCardCount] = {};
  int32_t minCards = 0;
  std::function<void()> saveScreenshot;  // the game's screenshot; empty: none

 private:
  void Text(int x, int y, const char* text);
  QuestionLook Look();

  bool closeSeen_ = false;  // a close taken during an animation, not yet asked
};

}  // namespace brenvik
