// The pieces of "10 Card Battle" that stand on their own: the cards of one game and the result line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/random_source.h"

namespace brenvik {

constexpr int kTenCardHand = 10;
constexpr int kTenCardEntries = 2 * kTenCardHand;

// Entries 0..9 are the player's cards, 10..19 the other cards; entry k meets entry k + 10.
struct TenCardEntry {
  int32_t card = -1;     // -1 until drawn
  int32_t category = 0;  // 0 until chosen
};

// A small card's place on the table; face 1 face up, 2 face down.
struct TenCardSlot {
  int32_t targetX, targetY;
  int32_t movingX, movingY;
  int32_t face;
};

// Draws 20 different cards from `random`: one number per attempt, an attempt repeated while it
// clashes with a card already drawn, the player's ten first.
void DrawTenCards(TenCardEntry (&entries)[kTenCardEntries], platform::RandomSource& random);

// "You won with 6 to 4 points." and its lost and draw forms.
void FormatTenCardResult(char* out, size_t size, int16_t playerPoints, int16_t otherPoints);

}  // namespace brenvik
