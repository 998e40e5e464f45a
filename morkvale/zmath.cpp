// Integer math kit of the dungeon game: fixed-point trigonometry, angles, random draws.
#include "morkvale/zmath.h"

#include <cstdint>

#include "morkvale/globalvar.h"
#include "morkvale/tables.h"

namespace morkvale {

// Expands a stored quarter sine wave into full-turn sine and cosine tables and a quarter-turn
// tangent table, then measures angles with integers alone. LoadTables has to run before arctan,
// which searches f_tan. The random draws read one fixed table at rnd_seed, so a draw of any width
// shifts what the next one returns.
void LoadTables() {
  for (int i = 0; i < 1024; ++i) {
    f_sin[i] = kSineQuarter[i];
    f_sin[1024 + i] = kSineQuarter[1023 - i];
    f_sin[2048 + i] = -kSineQuarter[i];
    f_sin[3072 + i] = -kSineQuarter[1023 - i];
  }
  for (int j = 0; j < 4096; ++j) f_cos[j] = f_sin[(j + 1024) % 4096];
  for (int k = 0; k <= 1024; ++k) {
    // Below 4, f_cos >> 2 is 0 and the division further down would fail.
    if (f_cos[k] < 6) {
      f_tan[k] = kInfiniteTan;
      continue;
    }
    f_tan[k] = ((f_sin[k] * 1024) / (f_cos[k] >> 2)) >> 4;
  }
}

int zabs(int a) { return a < 0 ? -a : a; }

int fastrange(int a, int b) {
  const int x = zabs(a), y = zabs(b);
  return x > y ? x : y;
}

// With both angles in 0..4095 one correction is enough: from 100 to 4000, d is 3900 and the short
// way is -196.
int calcturn(int from, int to) {
  const int d = to - from;
  if (d > 2048) return d - 4096;
  if (d < -2048) return d + 4096;
  return d;
}

int SuperAngle(int a) {
  // The 16-bit cut drops multiples of 65536, which are whole turns, so the loops run at most eight
  // times.
  int b = static_cast<int16_t>(a);
  while (b < 0) b += 4096;
  while (b > 4095) b -= 4096;
  return b;
}

int arctan(int x, int y) {
  int g = 1024;
  if (x != 0) {
    // y * 4096 / x in 32-bit arithmetic as the handheld does it: a product that overflows wraps
    // (instead of being undefined), and so does the one quotient that overflows (INT_MIN / -1).
    const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(y) * 4096u);
    const int32_t t = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(product) / x));
    // This is 256 * y / x, the scale of f_tan: for (10, 10) t is 4096 and v is 256, found near
    // angle 512.
    const int v = zabs(static_cast<int16_t>(t >> 4));
    g = 512;
    int step = 1024;
    do {
      step /= 2;
      if (f_tan[g] > v) g -= step;
      else if (f_tan[g] == v) break;
      else g += step;
    } while (step > 1 && g >= 0 && g <= 1024);
    if (g < 0) g = 0;
    if (g > 1024) g = 1024;
  }
  int result;
  if (x <= 0 && y > 0) result = 2048 - g;
  else if (x <= 0 && y < 0) result = 2048 + g;
  else if (x >= 0 && y < 0) result = 4096 - g;
  else result = g;
  return static_cast<uint16_t>(result);
}

namespace {
int NextRandom() {
  const int r = table_rnd[rnd_seed];
  rnd_seed = static_cast<uint16_t>((rnd_seed + 1) % 1024);
  return r;
}
}  // namespace

int random2() { return NextRandom() & 1; }
int random4() { return NextRandom() & 3; }
int random8() { return NextRandom() & 7; }
int random16() { return NextRandom() & 15; }
int random32() { return NextRandom() & 31; }
int random64() { return NextRandom() & 63; }
int random128() { return NextRandom() & 127; }
int random256() { return NextRandom(); }

}  // namespace morkvale
