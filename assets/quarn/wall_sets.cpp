// quarn's wall sets: per set one 576 x 48 sheet of 18 pieces (16 walls by neighbour mask, the
// exit door, the floor tile) on the colour key 255,0,255, drawn as isometric blocks whose
// footprint is the floor tile, so that neighbouring walls join into one mass.
#include <algorithm>
#include <cstdint>
#include <string>

#include "assets/quarn/art_kit.h"
#include "assets/quarn/quarn_assets.h"

namespace assets {
namespace quarn {

namespace {

using pal::kInk;

constexpr int kPiece = 32;  // piece width
constexpr int kPieceHeight = 48;
constexpr int kTile = 15;   // height of the floor diamond
constexpr int kFoot = 33;   // first row of the footprint: the renderer lifts walls by 33 pixels
constexpr int kDoorPiece = 16;
constexpr int kFloorPiece = 17;

// Wall-mask bits: which neighbours are walls too.
constexpr int kMinusX = 8, kPlusX = 2, kMinusY = 1, kPlusY = 4;

enum class Face { Top, Left, Right };
enum class Masonry { Ashlar, Strata, Brick, Rock, Ice, Columns, Marble, Leaves };
enum class Ground { Flags, Sand, Cobbles, Earth, Frost, Ash, Checker, Grass };

struct WallStyle {
  const char* what;
  Masonry masonry;
  Ground ground;
  int height;  // of the side faces; lower than a walker, so he shows over the walls in front
  Rgb top, left, right, joint, floor, floorAlt;
};

// One row per set; set 8 is the hedge maze with its own, softer step sounds.
const WallStyle kStyles[] = {
    {"grey stone", Masonry::Ashlar,  Ground::Flags,   20, {168, 168, 176, 255}, {132, 132, 144, 255}, {96, 96, 110, 255},  {64, 64, 76, 255},    {116, 108, 96, 255},  {92, 86, 76, 255}},
    {"sandstone",  Masonry::Strata,  Ground::Sand,    20, {232, 200, 136, 255}, {204, 164, 104, 255}, {164, 128, 80, 255}, {140, 104, 64, 255},  {184, 132, 88, 255},  {160, 112, 72, 255}},
    {"red brick",  Masonry::Brick,   Ground::Cobbles, 20, {180, 120, 96, 255},  {172, 80, 56, 255},   {132, 58, 44, 255},  {216, 196, 172, 255}, {124, 116, 108, 255}, {96, 90, 84, 255}},
    {"mossy rock", Masonry::Rock,    Ground::Earth,   20, {112, 156, 80, 255},  {120, 116, 100, 255}, {88, 86, 76, 255},   {52, 52, 48, 255},    {112, 92, 64, 255},   {88, 72, 48, 255}},
    {"blue ice",   Masonry::Ice,     Ground::Frost,   20, {224, 240, 252, 255}, {150, 200, 232, 255}, {104, 156, 204, 255}, {232, 248, 255, 255}, {136, 172, 208, 255}, {112, 148, 188, 255}},
    {"basalt",     Masonry::Columns, Ground::Ash,     22, {96, 88, 116, 255},   {70, 64, 90, 255},    {50, 46, 66, 255},   {32, 28, 44, 255},    {68, 64, 76, 255},    {200, 80, 40, 255}},
    {"marble",     Masonry::Marble,  Ground::Checker, 20, {244, 240, 232, 255}, {220, 212, 204, 255}, {180, 172, 168, 255}, {200, 150, 40, 255},  {188, 64, 56, 255},   {228, 220, 204, 255}},
    {"hedge",      Masonry::Leaves,  Ground::Grass,   18, {72, 148, 56, 255},   {44, 112, 40, 255},   {32, 84, 32, 255},   {24, 64, 24, 255},    {164, 200, 96, 255},  {140, 180, 80, 255}},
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

// A small deterministic texture value 0..99 for (x, y) of set s.
int Hash(int s, int x, int y) {
  uint32_t h = static_cast<uint32_t>(s) * 73856093u ^ static_cast<uint32_t>(x) * 19349663u ^
               static_cast<uint32_t>(y) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h % 100);
}

Rgb FaceBase(const WallStyle& st, Face f) { return f == Face::Top ? st.top : f == Face::Left ? st.left : st.right; }

// The colour of a wall surface at (u, v): u runs along the face, v down from its top edge (on the
// top face u and v are the piece's column and row).
Rgb WallTexture(const WallStyle& st, int s, Face f, int u, int v) {
  const Rgb base = FaceBase(st, f);
  const int n = Hash(s, u + 40 * static_cast<int>(f), v);
  const bool side = f != Face::Top;
  switch (st.masonry) {
    case Masonry::Ashlar: {
      if (!side) return n < 10 ? Shade(base, 0.92f) : base;
      const int course = v / 7;
      if (v % 7 == 6 || (u + 4 * (course % 2)) % 9 == 0) return st.joint;
      if (v % 7 == 0) return Shade(base, 1.1f);
      return n < 8 ? Shade(base, 0.88f) : base;
    }
    case Masonry::Strata: {
      const int band = (v + (u / 4) % 2) / 4;
      Rgb c = band % 2 ? Shade(base, 0.93f) : base;
      if (side && (v + (u / 4) % 2) % 4 == 0) c = Shade(base, 1.08f);
      if (!side && (u + 2 * v) % 9 == 0) c = Shade(base, 0.94f);
      return n < 6 ? Shade(c, 0.9f) : c;
    }
    case Masonry::Brick: {
      if (!side) return (u + 2 * v) % 8 == 0 || (u - 2 * v + 64) % 8 == 0 ? Shade(st.joint, 0.8f) : base;
      const int course = v / 4;
      if (v % 4 == 3 || (u + 3 * (course % 2)) % 6 == 0) return st.joint;
      return n < 15 ? Shade(base, 0.9f) : n > 92 ? Shade(base, 1.1f) : base;
    }
    case Masonry::Rock: {
      if (!side) return n < 25 ? Shade(base, 0.82f) : n > 90 ? Shade(base, 1.15f) : base;
      // Moss hangs down from the top edge; below it irregular stones.
      if (v < 2 + Hash(s, u, 999) % 4) return Shade(st.top, f == Face::Left ? 0.85f : 0.7f);
      const int cell = Hash(s, (u + Hash(s, 0, v / 5) % 5) / 5, v / 5);
      const int nextCell = Hash(s, (u + 1 + Hash(s, 0, v / 5) % 5) / 5, v / 5);
      if (cell != nextCell || v % 5 == 4) return st.joint;
      return Shade(base, 0.9f + (cell % 20) / 100.0f);
    }
    case Masonry::Ice: {
      if ((u + v) % 11 == 0 || (u + v) % 11 == 1) return Shade(base, 1.15f);
      if (side && n < 3) return st.joint;
      return base;
    }
    case Masonry::Columns: {
      if (!side) return (u % 4 == 0 || v % 3 == 0) ? Shade(base, 0.8f) : base;
      if (u % 4 == 0) return st.joint;
      if (u % 4 == 1) return Shade(base, 1.15f);
      return n < 4 ? Rgb{150, 90, 200, 255} : base;  // a glint of amethyst in the rock
    }
    case Masonry::Marble: {
      if (side && v >= 1 && v <= 4) {
        // A gold meander frieze under the top edge.
        const int m = u % 6;
        const bool on = v == 1 || v == 4 ? m != 5 : (v == 2 ? m == 0 || m == 2 : m == 2 || m == 4);
        return on ? st.joint : Shade(base, 0.85f);
      }
      const int vein = (u * 3 + v * 2 + Hash(s, u / 6, 7) % 7) % 17;
      if (vein == 0) return Shade(base, 0.8f);
      if (side && v % 8 == 7) return Shade(base, 0.9f);
      return base;
    }
    case Masonry::Leaves: {
      const int cluster = Hash(s, (u + 40 * static_cast<int>(f)) / 3, v / 3);
      Rgb c = cluster < 30 ? Shade(base, 0.85f) : base;
      if (n < 18) c = Shade(c, 0.72f);
      if (n > 90) c = Shade(c, 1.22f);
      if (side && n == 50) c = Rgb{236, 220, 120, 255};  // a few yellow flowers
      return c;
    }
  }
  return base;
}

Rgb FloorTexture(const WallStyle& st, int s, int x, int r) {
  const int n = Hash(s, x, r + 500);
  const bool seam = x - 2 * r == 2 || x + 2 * r == 29;  // splits the cell into four quarters
  switch (st.ground) {
    case Ground::Flags:
      if (seam) return st.floorAlt;
      return n < 8 ? Shade(st.floor, 0.92f) : st.floor;
    case Ground::Sand:
      if ((x + 2 * r) % 7 == 0) return st.floorAlt;
      return n < 10 ? Shade(st.floor, 1.05f) : st.floor;
    case Ground::Cobbles: {
      const int cx = (x + 2 * (r / 3)) / 5;
      if (r % 3 == 2 || (x + 2 * (r / 3)) % 5 == 0) return st.floorAlt;
      return Shade(st.floor, 0.9f + (Hash(s, cx, r / 3) % 20) / 100.0f);
    }
    case Ground::Earth:
      if (n < 6) return Rgb{92, 132, 60, 255};  // tufts of grass
      return n < 30 ? st.floorAlt : st.floor;
    case Ground::Frost:
      if ((x - 2 * r + 60) % 13 == 0) return Rgb{236, 248, 255, 255};
      return seam ? st.floorAlt : st.floor;
    case Ground::Ash:
      if (n < 2) return st.floorAlt;  // embers
      if (seam) return Shade(st.floor, 0.8f);
      return n < 20 ? Shade(st.floor, 0.9f) : st.floor;
    case Ground::Checker: {
      // Four quarters in two colours, like the painted floors of a palace.
      const bool a = x - 2 * r < 2, b = x + 2 * r < 29;
      if (seam) return Shade(st.floor, 0.7f);
      return a == b ? st.floor : st.floorAlt;
    }
    case Ground::Grass:
      if (n < 2) return Rgb{240, 232, 140, 255};  // small flowers
      if (n < 20) return st.floorAlt;
      return n > 90 ? Shade(st.floor, 1.1f) : st.floor;
  }
  return st.floor;
}

// The exit door: a bronze-bound wooden gate on both visible faces and a gold key sign on top.
Rgb DoorTexture(Face f, int u, int v, int height, Rgb under) {
  if (f == Face::Top) return under;
  const int along = f == Face::Left ? u : 31 - u;  // 0 at the outer corner, 15 at the front
  if (along < 3 || along > 13 || v < 3) return under;
  if (along == 3 || along == 13 || v == 3) return pal::kBronzeDark;
  Rgb c = (along % 3 == 0) ? Rgb{96, 56, 28, 255} : Rgb{150, 92, 44, 255};
  if (f == Face::Right) c = Shade(c, 0.8f);
  if (v == 7 || v == height - 5) c = pal::kBronze;
  if (along >= 8 && along <= 9 && v >= 10 && v <= 12) c = kInk;  // keyhole
  return c;
}

void DrawBlock(Image& img, int ox, const WallStyle& st, int s, int mask, bool door) {
  const int top = kFoot - st.height;  // first row of the top face
  // Sides first: left face under the lower-left edge, right face under the lower-right edge.
  for (int x = 0; x < kPiece; ++x) {
    const Face f = x < 16 ? Face::Left : Face::Right;
    const int edge = top + DiamondBottom(x) + 1;
    for (int v = 0; v < st.height; ++v) {
      Rgb c = WallTexture(st, s, f, x, v);
      if (door) c = DoorTexture(f, x, v, st.height, c);
      if (v == st.height - 1) c = Shade(c, 0.8f);  // the foot of the wall in its own shadow
      img.Set(ox + x, edge + v, c);
    }
  }
  // The top face.
  for (int r = 0; r < kTile; ++r) {
    for (int x = DiamondLeft(r); x <= DiamondRight(r); ++x) {
      Rgb c = WallTexture(st, s, Face::Top, x, r);
      if (door) {
        const int dx = x - 16, dy = r - 7;
        const bool plate = std::abs(dx) + 2 * std::abs(dy) <= 10;
        if (plate) c = std::abs(dx) + 2 * std::abs(dy) >= 9 ? pal::kBronzeDark : pal::kBronze;
        const bool keySign = (dy == 0 && dx >= -4 && dx <= 3) || (dx >= -5 && dx <= -3 && std::abs(dy) <= 1) ||
                             (dx == 2 && dy == 1) || (dx == 0 && dy == 1);
        if (keySign) c = pal::kGoldLight;
      }
      img.Set(ox + x, top + r, c);
    }
  }
  // Edges of the top face with no wall beyond them get a dark rim and a light inner line, so
  // that a run of walls reads as one long wall.
  for (int r = 0; r < kTile; ++r) {
    const int l = DiamondLeft(r), rr = DiamondRight(r);
    const bool upper = r <= 7, lower = r >= 7;
    const bool rimLeft = door || (upper && !(mask & kMinusX)) || (lower && !(mask & kPlusY));
    const bool rimRight = door || (upper && !(mask & kMinusY)) || (lower && !(mask & kPlusX));
    if (rimLeft) {
      img.Set(ox + l, top + r, kInk);
      img.Set(ox + l + 1, top + r, kInk);
      img.Set(ox + l + 2, top + r, Shade(st.top, 1.15f));
    }
    if (rimRight) {
      img.Set(ox + rr, top + r, kInk);
      img.Set(ox + rr - 1, top + r, kInk);
      img.Set(ox + rr - 2, top + r, Shade(st.top, 1.15f));
    }
  }
  // Outline of the silhouette: outer columns and the bottom edges; the front corner is a shade.
  for (int y = top + 7; y <= kFoot + 7; ++y) {
    img.Set(ox, y, kInk);
    img.Set(ox + kPiece - 1, y, kInk);
  }
  for (int x = 0; x < kPiece; ++x) img.Set(ox + x, kFoot + DiamondBottom(x), kInk);
  for (int y = top + kTile; y < kFoot + kTile - 1; ++y) img.Set(ox + 15, y, Shade(st.left, 0.7f));
}

void DrawFloor(Image& img, int ox, const WallStyle& st, int s) {
  for (int r = 0; r < kTile; ++r) {
    for (int x = DiamondLeft(r); x <= DiamondRight(r); ++x) img.Set(ox + x, r, FloorTexture(st, s, x, r));
    // The cell's border, faint, so the player can count cells.
    const Rgb edge = Mix(st.floor, st.floorAlt, 0.6f);
    img.Set(ox + DiamondLeft(r), r, Shade(edge, 0.9f));
    img.Set(ox + DiamondRight(r), r, Shade(edge, 0.9f));
  }
}

}  // namespace

int WallSetCount() { return static_cast<int>(sizeof(kStyles) / sizeof(kStyles[0])); }

Image WallSheet(int set) {
  const WallStyle& st = kStyles[(set - 1) % WallSetCount()];
  Image sheet(kPiece * 18, kPieceHeight, kTransparent);
  for (int mask = 0; mask < 16; ++mask) DrawBlock(sheet, kPiece * mask, st, set, mask, false);
  DrawBlock(sheet, kPiece * kDoorPiece, st, set, 0, true);
  DrawFloor(sheet, kPiece * kFloorPiece, st, set);
  return sheet;
}

bool WriteWallSets(const std::string& mediaDir) {
  bool ok = true;
  for (int set = 1; set <= WallSetCount(); ++set) {
    ok = WriteSheet(mediaDir + "/wall_" + std::to_string(set) + ".bmp", WallSheet(set), kPiece * 18, kPieceHeight,
                    kMagenta) && ok;
  }
  return ok;
}

}  // namespace quarn
}  // namespace assets
