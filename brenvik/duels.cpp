// The duel launcher and the deck viewer as the shell reaches them.
#include "brenvik/duels.h"

#include "brenvik/display.h"
#include "brenvik/duel/deck.h"

namespace brenvik {

Duels::Duels(Display& display) : display_(display), entry_(PlayingEntry()) {}

Duels::~Duels() = default;

DuelEntry Duels::PlayingEntry() {
  return DuelEntry{
      [this](int kind, bool ownsDeck) { StartDuel(TheDeck(), kind, ownsDeck); },
      [this] {
        DeckViewer(DuelShell{display_.Screen(), &display_.Pictures(), display_.ScreenshotKey()}, TheDeck());
      },
  };
}

Deck& Duels::TheDeck() {
  if (!deck_) {
    deck_ = std::make_unique<Deck>(display_.Screen(), display_.Pictures(), random_);
    deck_->saveScreenshot = display_.ScreenshotKey();
  }
  return *deck_;
}

}  // namespace brenvik
