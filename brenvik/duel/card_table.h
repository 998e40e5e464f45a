// The rally deck as printed on its 32 cards, in deck order; the deck copies it into its cards.
#pragma once

#include <cstdint>

namespace brenvik {

constexpr int kRallyCardCount = 32;

struct CardRow {
  const char* id;
  const char* shortName;
  const char* longName;
  int32_t topSpeed;
  double acceleration;
  int32_t power, cubicCapacity, cylinders, rpm, tieBreak;
  int32_t cpuChoices[6];
};

extern const CardRow kCardRows[kRallyCardCount];

}  // namespace brenvik
