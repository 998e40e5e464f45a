// The shell's way into the duels and the deck viewer: the one rally deck, the random source its
// deals draw from, and the entry the shell calls. Normally the entry is the launcher and the
// viewer on the deck; tests put recorders there so that the shell's screens can be checked
// without playing a duel.
#pragma once

#include <functional>
#include <memory>

#include "brenvik/duel/duel_launcher.h"
#include "platform/random_source.h"

namespace brenvik {

class Deck;
class Display;

struct DuelEntry {
  std::function<void(int kind, bool ownsDeck)> startDuel;
  std::function<void()> deckViewer;
};

class Duels {
 public:
  // The duels draw on the display.
  explicit Duels(Display& display);
  ~Duels();
  Duels(const Duels&) = delete;
  Duels& operator=(const Duels&) = delete;

  // A duel of that kind (kDuelTrumps, kDuelTenCardBattle) for a player with or without the deck.
  void Start(int kind, bool ownsDeck) { entry_.startDuel(kind, ownsDeck); }
  void ViewDeck() { entry_.deckViewer(); }

  // The entry the shell calls; the playing one unless a test put its own.
  DuelEntry& Entry() { return entry_; }
  // StartDuel and DeckViewer on the one deck.
  DuelEntry PlayingEntry();

  // The one rally deck of the launcher and the deck viewer, built on first use and kept.
  Deck& TheDeck();
  // The duels' deals and draws (seeded from the clock at start).
  platform::RandomSource& Random() { return random_; }

 private:
  Display& display_;
  platform::RandomSource random_;
  std::unique_ptr<Deck> deck_;
  DuelEntry entry_;
};

}  // namespace brenvik
