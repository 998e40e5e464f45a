// What the duels share: the category steps and the table's green.
#pragma once

#include <SDL/SDL.h>

#include "brenvik/kit/input_events.h"
#include "platform/platform.h"

namespace brenvik {

namespace duel {

// The felt of the table picture, the colour the animations clear behind the cards.
constexpr Uint8 kTableRed = 67, kTableGreen = 152, kTableBlue = 87;

// Steps a category 1..6 one up or down, wrapping at the ends.
constexpr int kCategoryCount = 6;
inline int PreviousCategory(int category) { return CursorUp(category, kCategoryCount); }
inline int NextCategory(int category) { return CursorDown(category, kCategoryCount); }

}  // namespace duel

}  // namespace brenvik
