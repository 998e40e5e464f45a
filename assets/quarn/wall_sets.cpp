// quarn's wall sets: per set one 576 x 48 sheet of 18 pieces (16 walls by neighbour mask, the
// exit door, the floor tile) on the colour key 255,0,255, drawn as isometric blocks.
#include <algorithm>
#include <string>

#include "common/image.h"
#include "quarn_assets.h"

namespace assets {
namespace quarn {

namespace {

constexpr Rgb kKey{255, 0, 255, 255};
constexpr Rgb kOutline{20, 16, 24, 255};
constexpr int kPiece = 32;       // piece width
constexpr int kPieceHeight = 48;
constexpr int kTile = 15;        // height of the floor diamond
constexpr int kBlock = 33;       // height of a wall's sides
constexpr int kDoorPiece = 16;
constexpr int kFloorPiece = 17;

// Wall-mask bits: which neighbours are walls too.
constexpr int kMinusX = 8, kPlusX = 2, kMinusY = 1, kPlusY = 4;

struct WallStyle {
  const char* what;
  Rgb top, left, right, mortar, floor, floorLine;
  bool leafy;  // hedge instead of masonry
};

// One row per set; set 8 is the hedge maze with its own, softer step sounds.
const WallStyle kStyles[] = {
    {"grey stone", {168, 168, 176, 255}, {128, 128, 140, 255}, {96, 96, 108, 255}, {70, 70, 80, 255}, {112, 104, 92, 255}, {92, 84, 74, 255}, false},
    {"sandstone",  {226, 196, 132, 255}, {196, 160, 100, 255}, {160, 126, 76, 255}, {128, 96, 60, 255}, {200, 176, 128, 255}, {172, 148, 104, 255}, false},
    {"red brick",  {196, 112, 84, 255},  {164, 76, 56, 255},   {128, 56, 44, 255},  {220, 200, 176, 255}, {120, 112, 104, 255}, {96, 90, 84, 255}, false},
    {"mossy rock", {132, 160, 104, 255}, {100, 120, 88, 255},  {76, 92, 68, 255},   {56, 68, 48, 255},  {104, 96, 72, 255},  {84, 76, 56, 255}, false},
    {"blue ice",   {200, 232, 248, 255}, {148, 196, 228, 255}, {104, 156, 200, 255}, {240, 252, 255, 255}, {176, 204, 224, 255}, {150, 180, 204, 255}, false},
    {"basalt",     {92, 84, 112, 255},   {64, 58, 84, 255},    {46, 42, 62, 255},   {120, 96, 160, 255}, {72, 68, 80, 255},   {56, 52, 64, 255}, false},
    {"marble",     {240, 236, 228, 255}, {212, 204, 196, 255}, {176, 168, 164, 255}, {190, 180, 200, 255}, {180, 60, 56, 255},  {150, 44, 42, 255}, false},
    {"hedge",      {84, 160, 64, 255},   {56, 124, 48, 255},   {40, 96, 36, 255},   {28, 72, 28, 255},  {120, 176, 80, 255}, {100, 152, 64, 255}, true},
};

// The floor diamond: row r spans columns DiamondLeft(r)..DiamondRight(r) (rows 0..14).
int DiamondHalf(int r) { return r <= 7 ? r : 14 - r; }
int DiamondLeft(int r) { return 14 - 2 * DiamondHalf(r); }
int DiamondRight(int r) { return 17 + 2 * DiamondHalf(r); }
bool InDiamond(int x, int r) { return r >= 0 && r < kTile && x >= DiamondLeft(r) && x <= DiamondRight(r); }
// The lowest row of the diamond in column x.
int DiamondBottom(int x) {
  for (int r = kTile - 1; r >= 0; --r) {
    if (InDiamond(x, r)) return r;
  }
  return 7;
}

// A small deterministic texture value for (x, y) of set s.
int Speckle(int s, int x, int y) {
  uint32_t h = static_cast<uint32_t>(s) * 73856093u ^ static_cast<uint32_t>(x) * 19349663u ^
               static_cast<uint32_t>(y) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h % 100);
}

Rgb Textured(const WallStyle& st, Rgb base, int s, int x, int y) {
  const int v = Speckle(s, x, y);
  if (st.leafy) {
    if (v < 18) return Shade(base, 0.78f);
    if (v > 88) return Shade(base, 1.18f);
    return base;
  }
  if (v < 8) return Shade(base, 0.9f);
  if (v > 94) return Shade(base, 1.08f);
  return base;
}

// Side faces: courses of blocks following the slope of the face.
bool Mortar(int x, int k, bool leftFace) {
  const int course = k / 8;
  if (k % 8 == 0) return true;
  const int along = leftFace ? x : 31 - x;
  return (along + (course % 2) * 4) % 8 == 0;
}

void DrawBlock(Image& img, int ox, const WallStyle& st, int s, int mask, bool door) {
  // Sides first: left face under the lower-left edge, right face under the lower-right edge.
  for (int x = 0; x < kPiece; ++x) {
    const bool leftFace = x < 16;
    const int top = DiamondBottom(x) + 1;
    for (int k = 0; k < kBlock; ++k) {
      const int y = top + k;
      if (y >= kPieceHeight) break;
      Rgb c = leftFace ? st.left : st.right;
      if (!st.leafy && Mortar(x, k, leftFace)) c = Shade(st.mortar, leftFace ? 1.0f : 0.85f);
      c = Textured(st, c, s, x, y);
      if (door) {
        // Planks with two iron bands and a keyhole on each face.
        const int along = leftFace ? x : 31 - x;
        const bool inDoor = along >= 3 && along <= 13 && k >= 6;
        if (inDoor) {
          c = (along % 4 == 0) ? Rgb{84, 48, 24, 255} : Rgb{140, 86, 40, 255};
          if (!leftFace) c = Shade(c, 0.8f);
          if (k == 11 || k == 25) c = Rgb{60, 60, 68, 255};
          if (along >= 7 && along <= 8 && k >= 16 && k <= 19) c = Rgb{16, 12, 8, 255};
        }
      }
      img.Set(ox + x, y, c);
    }
  }
  // The top face.
  for (int r = 0; r < kTile; ++r) {
    for (int x = DiamondLeft(r); x <= DiamondRight(r); ++x) img.Set(ox + x, r, Textured(st, st.top, s, x, r + 100));
  }
  // Edges of the top face that have no wall beyond them get a dark rim and a light inner line.
  for (int r = 0; r < kTile; ++r) {
    const int l = DiamondLeft(r), rr = DiamondRight(r);
    const bool upper = r <= 7, lower = r >= 7;
    const bool rimLeft = (upper && !(mask & kMinusX)) || (lower && !(mask & kPlusY));
    const bool rimRight = (upper && !(mask & kMinusY)) || (lower && !(mask & kPlusX));
    if (rimLeft) {
      img.Set(ox + l, r, kOutline);
      img.Set(ox + l + 1, r, kOutline);
      img.Set(ox + l + 2, r, Shade(st.top, 1.15f));
    }
    if (rimRight) {
      img.Set(ox + rr, r, kOutline);
      img.Set(ox + rr - 1, r, kOutline);
      img.Set(ox + rr - 2, r, Shade(st.top, 1.15f));
    }
  }
  // Outline of the block's silhouette: outer columns, the bottom edges, the front corner.
  // The outer columns end where the side faces end, so nothing pokes out below the block.
  for (int y = 7; y <= DiamondBottom(0) + kBlock; ++y) {
    img.Set(ox, y, kOutline);
    img.Set(ox + kPiece - 1, y, kOutline);
  }
  for (int x = 0; x < kPiece; ++x) {
    const int bottom = std::min(kPieceHeight - 1, DiamondBottom(x) + kBlock);
    img.Set(ox + x, bottom, kOutline);
  }
  for (int y = kTile; y < kPieceHeight; ++y) img.Set(ox + 15, y, Shade(st.left, 0.7f));
}

void DrawFloor(Image& img, int ox, const WallStyle& st, int s) {
  for (int r = 0; r < kTile; ++r) {
    for (int x = DiamondLeft(r); x <= DiamondRight(r); ++x) {
      Rgb c = Textured(st, st.floor, s, x, r + 200);
      // A seam across the middle splits the cell into four flags (grass for the hedge set).
      if (!st.leafy && (x - 2 * r == 2 || x + 2 * r == 29)) c = st.floorLine;
      img.Set(ox + x, r, c);
    }
    img.Set(ox + DiamondLeft(r), r, st.floorLine);
    img.Set(ox + DiamondRight(r), r, st.floorLine);
  }
}

}  // namespace

bool WriteWallSets(const std::string& mediaDir) {
  bool ok = true;
  int set = 0;
  for (const WallStyle& st : kStyles) {
    ++set;
    Image sheet(kPiece * 18, kPieceHeight, kTransparent);
    for (int mask = 0; mask < 16; ++mask) DrawBlock(sheet, kPiece * mask, st, set, mask, false);
    DrawBlock(sheet, kPiece * kDoorPiece, st, set, 0, true);
    DrawFloor(sheet, kPiece * kFloorPiece, st, set);
    sheet.Flatten(kKey);
    ok = WriteBmp24(mediaDir + "/wall_" + std::to_string(set) + ".bmp", sheet) && ok;
  }
  return ok;
}

}  // namespace quarn
}  // namespace assets
