// The 32 cards of the rally deck, in deck order.
#include "brenvik/duel/card_table.h"

#include "brenvik/duel/deck.h"

#include <cstring>

namespace brenvik {

// Holds the fixed values of the rally cards and copies them into a deck's own cards. A row's
// position is the card's index in the deck. The duels and the picture loading work on the copies,
// so the table must be copied before a card is read. The tie-break falls from 32 to 1 without
// repeating, so two cards with equal values still have one winner: a1 and d1 agree in every
// category, and a1 wins with 32 against 20.
const CardRow kCardRows[kRallyCardCount] = {
    {"a1", "Y-raid PMW",  "Y-raid PMW X5 Rallye Raid",  195, 4.8, 271, 2926, 6, 4000, 32, {2, 5, 4, 6, 3, 1}},
    {"a2", "Schl. Vord",  "Schl. Vord Buggy Raid X202", 180, 5.0, 260, 3000, 6, 6500, 31, {2, 6, 5, 4, 3, 1}},
    {"a3", "Missan T1",   "Missan T1",                  190, 6.5, 185, 2199, 6, 5900, 30, {6, 5, 1, 2, 4, 3}},
    {"a4", "Nitsubishi",  "Nitsubishi Pajero",          182, 5.4, 200, 3200, 4, 4000, 29, {4, 2, 1, 6, 5, 3}},
    {"b1", "Missan P.Up", "Missan Pick-Up",             197, 4.7, 280, 3498, 6, 5500, 28, {2, 6, 1, 4, 5, 3}},
    {"b2", "Missan P2",   "Missan P2",                  185, 6.3, 205, 2895, 6, 5650, 27, {6, 4, 3, 5, 1, 2}},
    {"b3", "FW Tarek T2", "FW Tarek T2",                188, 5.3, 218, 1896, 4, 4250, 26, {2, 1, 3, 6, 5, 4}},
    {"b4", "Missan Ter.", "Missan Terrano",             185, 6.5, 175, 2198, 6, 5600, 25, {6, 5, 1, 4, 3, 2}},
    {"c1", "Nitsubishi",  "Nitsubishi Pajero SP",       184, 5.5, 200, 3200, 4, 4000, 24, {4, 2, 6, 3, 2, 5}},
    {"c2", "Nitsubishi",  "Nitsubishi Pajero Evo.",     198, 4.8, 271, 3497, 6, 6000, 23, {2, 6, 4, 5, 1, 3}},
    {"c3", "Onda Civic",  "Onda Civic Buggy",           178, 6.0, 190, 1999, 4, 5500, 22, {6, 3, 1, 3, 4, 2}},
    {"c4", "Nitsubishi",  "Nitsubishi T2",              195, 7.1, 145, 1995, 4, 5600, 21, {6, 1, 4, 3, 5, 3}},
    {"d1", "Y-raid PMW",  "Y-raid PMW X5 Rally Raid",   195, 4.8, 271, 2926, 6, 4000, 20, {2, 5, 3, 1, 4, 6}},
    {"d2", "Schl. Vord",  "Schl. Vord Buggy Raid X433", 180, 5.0, 260, 3000, 6, 6500, 19, {1, 6, 2, 4, 5, 3}},
    {"d3", "Alliart",     "Alliart Pajero T2",          195, 6.9, 160, 1998, 4, 5950, 18, {6, 1, 3, 4, 5, 2}},
    {"d4", "Missan P.Up", "Missan Pick-Up",             197, 4.7, 280, 3498, 6, 5500, 17, {2, 6, 3, 4, 5, 1}},
    {"e1", "Zitroan ZX",  "Zitroan ZX Ralley",          223, 5.2, 350, 2198, 4, 6550, 16, {1, 2, 6, 3, 5, 4}},
    {"e2", "Nitsubishi",  "Nitsubishi Pajero Evo",      198, 4.8, 271, 3497, 6, 6000, 15, {2, 6, 5, 4, 1, 3}},
    {"e3", "Ercedas ML",  "Ercedas ML T1",              197, 5.1, 245, 3724, 6, 5750, 14, {6, 2, 4, 5, 3, 1}},
    {"e4", "Nitsubishi",  "Nitsubishi L2000 T3",        205, 5.8, 225, 2998, 6, 6300, 13, {1, 2, 6, 5, 4, 3}},
    {"f1", "Strong Des.", "Strong Desert",              203, 5.7, 217, 2900, 6, 5980, 12, {2, 1, 6, 5, 4, 3}},
    {"f2", "KOI",         "KOI",                        200, 5.6, 220, 3480, 6, 5600, 11, {2, 1, 6, 4, 3, 5}},
    {"f3", "FW Buggy",    "FW Buggy",                   235, 5.1, 230, 2550, 5, 6400, 10, {1, 2, 6, 4, 5, 3}},
    {"f4", "Vord Ranger", "Vord Ranger",                225, 5.4, 250, 4490, 8, 5100,  9, {5, 1, 2, 4, 3, 6}},
    {"g1", "Ercedas",     "Ercedas ML430",              210, 5.9, 185, 2395, 6, 5500,  8, {1, 5, 6, 3, 2, 4}},
    {"g2", "Ercedas",     "Ercedas ML430",              205, 6.1, 180, 2395, 6, 5400,  7, {6, 1, 5, 4, 3, 2}},
    {"g3", "Schl. Buggy", "Schlosser Buggy",            230, 5.0, 320, 1998, 4, 5900,  6, {1, 2, 6, 4, 3, 5}},
    {"g4", "Missan",      "Missan Terrano",             189, 5.1, 240, 3498, 6, 6000,  5, {6, 2, 4, 3, 1, 5}},
    {"h1", "Nitsubishi",  "Nitsubishi Pajero T2",       230, 5.1, 350, 2199, 4, 5900,  4, {1, 2, 3, 6, 5, 4}},
    {"h2", "Zazuki JCL",  "Zazuki JCL",                 175, 7.2, 150, 1995, 4, 5600,  3, {6, 4, 6, 1, 3, 2}},
    {"h3", "Nitsubishi",  "Nitsubishi Pajero Montero",  190, 4.9, 271, 3497, 6, 6000,  2, {6, 3, 2, 4, 5, 1}},
    {"h4", "OSPI",        "OSPI",                       220, 5.2, 330, 2198, 4, 6300,  1, {6, 3, 2, 5, 1, 3}},
};

// Rebuilds each card from its row, so a second call gives the same cards. The constructor runs it
// before forming picture paths from the ids.
void Deck::FillCardTable() {
  for (int i = 0; i < kCardCount; ++i) {
    const CardRow& row = kCardRows[i];
    Card& card = cards[i];
    // Clearing the card first zeroes its text arrays, and the copies below rely on that: strncpy
    // writes no terminator when the source fills its limit.
    card = Card{};
    // The limit leaves the last byte at zero. An id has room for two characters, a short name for
    // 11, which "Missan P.Up" fills exactly, and a long name for 32; longer text would be cut
    // without notice.
    std::strncpy(card.id, row.id, sizeof card.id - 1);
    std::strncpy(card.shortName, row.shortName, sizeof card.shortName - 1);
    std::strncpy(card.longName, row.longName, sizeof card.longName - 1);
    // The numbers are copied field by field, so one added to both structs also needs a line here,
    // or the card keeps the zero set above.
    card.topSpeed = row.topSpeed;
    card.acceleration = row.acceleration;
    card.power = row.power;
    card.cubicCapacity = row.cubicCapacity;
    card.cylinders = row.cylinders;
    card.rpm = row.rpm;
    card.tieBreak = row.tieBreak;
    // Arrays cannot be assigned whole, hence the loop; 6 is the array's length in both structs,
    // and the order within the row is kept.
    for (int k = 0; k < 6; ++k) card.cpuChoices[k] = row.cpuChoices[k];
  }
}

}  // namespace brenvik
