// The places and people of the world, reached by acting on the faced cell: talk boxes, the
// notice board, the card shop and its keeper, and the people who offer a duel.
#pragma once

#include "brenvik/save_record.h"

namespace brenvik {

class Display;
class Duels;
class World;

class Places {
 public:
  // Draws over the world on the display; the shop sells to the player of the record; the
  // people's duels go through the duels.
  Places(Display& display, World& world, SaveState& player, Duels& duels)
      : display_(display), world_(world), player_(player), duels_(duels) {}

  // Acts on the object the player faces.
  void Interact();
  void NoticeBoard();
  void CardShop();
  void ShopTalk();
  // The talk box over the world, three lines at the bottom, until B or Space.
  void TalkBox(const char* line1, const char* line2, const char* line3);
  // A person's duel offer: a message without the deck, else the question and on Yes the duel.
  void OfferDuel(const char* noDeck, const char* question, int kind);

 private:
  Display& display_;
  World& world_;
  SaveState& player_;
  Duels& duels_;
};

}  // namespace brenvik
