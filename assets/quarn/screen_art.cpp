// quarn's screen pictures: the intro's logo block and silver name, the menu background, the
// status bar and the nine frame tiles of the panels.
#include <string>

#include "assets/quarn/art_kit.h"
#include "assets/quarn/quarn_assets.h"

namespace assets {
namespace quarn {

namespace {

using namespace pal;

// --- The silver name: five bold lower-case letters, 5 x 11 cells, drawn twice as large ---

constexpr int kLetterRows = 11;
const char* const kLetters[5][kLetterRows] = {
    {".####", "#...#", "#...#", "#...#", "#...#", "#..##", ".##.#", "....#", "....#", "....#", "....#"},  // q
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#..##", ".##.#", ".....", ".....", ".....", "....."},  // u
    {".###.", "....#", ".####", "#...#", "#...#", "#..##", ".##.#", ".....", ".....", ".....", "....."},  // a
    {"#.##.", "##..#", "#....", "#....", "#....", "#....", "#....", ".....", ".....", ".....", "....."},  // r
    {"#.##.", "##..#", "#...#", "#...#", "#...#", "#...#", "#...#", ".....", ".....", ".....", "....."},  // n
};

// Chrome: light at the top of the letters, a dark band, light again below.
Rgb SilverAt(int row) {
  const Rgb stops[] = {kSilverLight, kSilver, kSilverDark, Rgb{168, 176, 192, 255}, kSilver};
  const float t = std::max(0.0f, std::min(0.999f, row / 16.0f)) * 4.0f;
  const int i = static_cast<int>(t);
  return Mix(stops[i], stops[std::min(4, i + 1)], t - i);
}

// The name logo; (x, y) is the top left of the first letter's cells.
Image SilverName(int width, int height, int x, int y) {
  Image letters(width, height);
  for (int k = 0; k < 5; ++k)
    for (int r = 0; r < kLetterRows; ++r)
      for (int c = 0; c < 5; ++c)
        if (kLetters[k][r][c] == '#') letters.FillRect(x + 14 * k + 2 * c, y + 2 * r, 2, 2, kSilver);
  letters.Outline(kSilver);  // thicken the strokes
  Image out(width, height);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i)
      if (letters.Get(i, j).a) out.Set(i, j, SilverAt(j - y + 1));
  // A glint on the first stroke of each letter.
  for (int k = 0; k < 5; ++k) out.Set(x + 14 * k, y + 1, kWhite);
  out.Outline(kInk);
  // A soft grey shadow to the lower right, under everything.
  Image shadowed(width, height);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i)
      if (out.Get(i, j).a) shadowed.Set(i + 1, j + 1, Rgb{150, 150, 164, 255});
  shadowed.Draw(out, 0, 0);
  return shadowed;
}

// --- The logo block: a terracotta tile with a black meander, like a Greek vase ---

Image LogoBlock() {
  constexpr int kS = 30;
  const Rgb clay{204, 100, 44, 255}, clayLight{236, 152, 88, 255}, clayDark{148, 64, 32, 255}, paint{44, 26, 22, 255};
  Image img(kS, kS);
  img.FillRect(0, 0, kS, kS, clay);
  img.FillRect(1, 1, kS - 2, 2, clayLight);
  img.FillRect(1, 1, 2, kS - 2, clayLight);
  img.FillRect(1, kS - 3, kS - 2, 2, clayDark);
  img.FillRect(kS - 3, 1, 2, kS - 2, clayDark);
  img.Rect(0, 0, kS, kS, kInk);
  // A square spiral, two pixels wide.
  const int spiral[][2] = {{7, 22}, {7, 7}, {22, 7}, {22, 22}, {12, 22}, {12, 12}, {17, 12}, {17, 17}};
  for (size_t i = 0; i + 1 < sizeof(spiral) / sizeof(spiral[0]); ++i) {
    img.Line(spiral[i][0], spiral[i][1], spiral[i + 1][0], spiral[i + 1][1], paint);
    img.Line(spiral[i][0] + 1, spiral[i][1] + 1, spiral[i + 1][0] + 1, spiral[i + 1][1] + 1, paint);
  }
  // Round the corners against the key.
  for (int c : {0, kS - 1}) {
    img.Set(c, 0, kTransparent);
    img.Set(c, kS - 1, kTransparent);
  }
  return img;
}

// --- Frame tiles: 0 1 2 top, 3 4 5 middle, 6 7 8 bottom; a gold rim around a dark stone field ---

constexpr int kT = 16;
constexpr int kRim = 4;
const Rgb kField{30, 28, 52, 255}, kFieldDot{38, 36, 64, 255};

// Whether (x, y) of a tile on the given edges lies in the rim, and the rim colour there.
Rgb FramePixel(int x, int y, bool top, bool bottom, bool left, bool right) {
  // Distance to the nearest outer edge that this tile has.
  int d = kRim;
  if (top) d = std::min(d, y);
  if (bottom) d = std::min(d, kT - 1 - y);
  if (left) d = std::min(d, x);
  if (right) d = std::min(d, kT - 1 - x);
  if (d == 0) return kInk;
  if (d == 1) return kGoldLight;
  if (d == 2) return kGold;
  if (d == 3) return kGoldDark;
  // The field: a faint pattern that repeats every 4 pixels, so it tiles seamlessly.
  return (x % 4 == 1 && y % 4 == 1) || (x % 4 == 3 && y % 4 == 3) ? kFieldDot : kField;
}

Image FrameTiles() {
  Image sheet(kT * 9, kT);
  for (int i = 0; i < 9; ++i) {
    const bool top = i < 3, bottom = i > 5, left = i % 3 == 0, right = i % 3 == 2;
    for (int y = 0; y < kT; ++y)
      for (int x = 0; x < kT; ++x) sheet.Set(kT * i + x, y, FramePixel(x, y, top, bottom, left, right));
    // Corners: rounded off against the key, with a red jewel in the rim.
    if ((top || bottom) && (left || right)) {
      const int cx = left ? 0 : kT - 1, cy = top ? 0 : kT - 1;
      const int sx = left ? 1 : -1, sy = top ? 1 : -1;
      sheet.Set(kT * i + cx, cy, kTransparent);
      sheet.Set(kT * i + cx + sx, cy, kTransparent);
      sheet.Set(kT * i + cx, cy + sy, kTransparent);
      sheet.Set(kT * i + cx + sx, cy + sy, kInk);
      sheet.Set(kT * i + cx + 2 * sx, cy + sy, kInk);
      sheet.Set(kT * i + cx + sx, cy + 2 * sy, kInk);
      sheet.FillRect(kT * i + cx + 2 * sx - (sx < 0 ? 1 : 0), cy + 2 * sy - (sy < 0 ? 1 : 0), 2, 2, kRed);
    }
  }
  return sheet;
}

// --- The status bar: dark stone, gold rims, four sunken slots for the icons ---

Image StatusBar() {
  constexpr int kW = 320, kH = 24;
  const int slots[] = {236, 256, 276, 296};
  Image img(kW, kH);
  img.GradientV(0, 0, kW, kH, Rgb{52, 48, 80, 255}, Rgb{24, 22, 40, 255});
  img.FillRect(0, 0, kW, 1, kInk);
  img.FillRect(0, 1, kW, 1, kGoldLight);
  img.FillRect(0, 2, kW, 1, kGoldDark);
  img.FillRect(0, kH - 1, kW, 1, kInk);
  // A meander band along the bottom edge.
  for (int x = 0; x < kW; ++x) {
    const int m = x % 8;
    const bool on = m == 0 || (m < 6 && (x / 8) % 2 == 0 ? false : m < 6);
    if (on) img.Set(x, kH - 2, kGoldDark);
  }
  // Separators between the three text fields and before the icons.
  for (int x : {70, 143, 228}) {
    img.FillRect(x, 5, 1, kH - 9, kInk);
    img.FillRect(x + 1, 5, 1, kH - 9, Rgb{84, 80, 116, 255});
  }
  for (int sx : slots) {
    img.FillRect(sx - 1, 3, 18, 18, Rgb{16, 14, 28, 255});
    img.FillRect(sx - 1, 3, 18, 1, kInk);
    img.FillRect(sx - 1, 3, 1, 18, kInk);
    img.FillRect(sx - 1, 20, 18, 1, Rgb{84, 80, 116, 255});
    img.FillRect(sx + 16, 3, 1, 18, Rgb{84, 80, 116, 255});
  }
  return img;
}

// --- The menu background: the name over a corner of the maze at dusk, with Theseus and the
// Minotaur, above a dark panel for the menu items ---

Image MenuBackground() {
  constexpr int kW = 144, kH = 240, kPanel = 172;
  Image img(kW, kH);
  img.GradientV(0, 0, kW, kPanel, Rgb{18, 14, 44, 255}, Rgb{92, 52, 84, 255});
  Rng rng(1234);
  for (int i = 0; i < 40; ++i) {
    const int x = rng.Range(0, kW - 1), y = rng.Range(0, 70);
    img.Set(x, y, i % 5 ? Rgb{150, 150, 190, 255} : kGoldLight);
  }
  // A corner of the maze in the game's own projection.
  const Image walls = WallSheet(1);
  const char* const maze[6] = {"######", "#....#", "#.##.#", "#.#..#", "#...##", "##.###"};
  auto wall = [&](int x, int y) { return x >= 0 && y >= 0 && x < 6 && y < 6 && maze[y][x] == '#'; };
  const int ox = 64, oy = 70;
  auto blit = [&](const Image& src, int sx, int w, int h, int dx, int dy) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        const Rgb c = src.Get(sx + i, j);
        if (c.a) img.Set(dx + i, dy + j, c);
      }
  };
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      if (!wall(x, y)) blit(walls, 32 * 17, 32, 15, ox + 16 * (x - y), oy + 8 * (x + y));
  for (int depth = 0; depth <= 10; ++depth) {
    for (int y = 0; y < 6; ++y) {
      const int x = depth - y;
      if (x < 0 || x >= 6) continue;
      const int ax = ox + 16 * (x - y), ay = oy + 8 * (x + y);
      if (wall(x, y)) {
        const int mask = (wall(x - 1, y) ? 8 : 0) + (wall(x + 1, y) ? 2 : 0) + (wall(x, y - 1) ? 1 : 0) +
                         (wall(x, y + 1) ? 4 : 0);
        blit(walls, 32 * mask, 32, 48, ax, ay - 33);
      }
      if (x == 2 && y == 5) img.Draw(WalkerPiece(false, 0, 0), ax, ay - 33);  // Theseus at the entrance
      if (x == 4 && y == 1) img.Draw(WalkerPiece(true, 0, 3), ax, ay - 33);   // the Minotaur
    }
  }
  img.Draw(SilverName(76, 29, 3, 2), (kW - 76) / 2, 10);
  // The panel under the menu items.
  img.FillRect(0, kPanel, kW, kH - kPanel, Rgb{24, 22, 40, 255});
  img.FillRect(0, kPanel, kW, 1, kInk);
  img.FillRect(0, kPanel + 1, kW, 1, kGoldLight);
  img.FillRect(0, kPanel + 2, kW, 1, kGoldDark);
  img.FillRect(kW - 1, 0, 1, kH, kInk);
  return img;
}

}  // namespace

bool WriteScreenArt(const std::string& mediaDir) {
  bool ok = WriteSheet(mediaDir + "/qelgs.bmp", LogoBlock(), 30, 30, kMagenta);
  ok = WriteSheet(mediaDir + "/qelsilver.bmp", SilverName(76, 29, 3, 2), 76, 29, kWhiteKey) && ok;
  ok = WriteSheet(mediaDir + "/backmenu.bmp", MenuBackground(), 144, 240, kMagenta) && ok;
  ok = WriteSheet(mediaDir + "/status.bmp", StatusBar(), 320, 24, kMagenta) && ok;
  ok = WriteSheet(mediaDir + "/record-table.bmp", FrameTiles(), 144, 16, kMagenta) && ok;
  return ok;
}

}  // namespace quarn
}  // namespace assets
