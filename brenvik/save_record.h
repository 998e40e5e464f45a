// The byte layout of save.dat: the 24-byte player record, integers little-endian, the money's
// double as two little-endian words with the high word first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brenvik {


// The player record; the whole of save.dat.
struct SaveState {
  int32_t playerX;
  int32_t playerY;
  int32_t mapNumber;
  char facing;  // l, r, u, d
  uint8_t ownsDeck;
  double money;
};

constexpr size_t kSaveRecordSize = 24;
constexpr const char* kSaveFileName = "save.dat";
// The most of a save file that is read: the record is 24 bytes (later bytes are ignored).
constexpr size_t kMostSaveFileBytes = 4096;

// Writes the record; the two padding bytes (14, 15) are written as 0.
void EncodeSaveRecord(const SaveState& state, uint8_t (&bytes)[kSaveRecordSize]);

// Reads the record from the first 24 of `length` bytes (bytes after them are not looked at, as
// the game reads save.dat in one 24-byte piece). False, leaving *state untouched, when fewer
// than 24 bytes are given or a value lies outside what the game can produce: a map other than 100..106, a column or
// row outside 0..9, a facing other than l, r, u, d, a deck flag other than 0 or 1, or money
// that is not a finite number.
bool DecodeSaveRecord(const uint8_t* bytes, size_t length, SaveState* state);

}  // namespace brenvik
