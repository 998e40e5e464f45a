// The three tile sheets (Home, Park, Card Shop): 40 isometric tiles of 32x50 each, the bottom
// row shared by all sheets (player, people, editor cursor, portal mark).
#include <cmath>
#include <functional>
#include <utility>

#include "assets/brenvik/art.h"
#include "assets/brenvik/pictures.h"

namespace assets {
namespace brenvik_art {
namespace {

// Drawing in this file is done in the pixels of one tile, and these constants fix where the floor
// lies in it. The full diamond is 32 pixels wide and covers rows 35 to 49 around row 42, which
// leaves the rows above for anything that stands on the cell. The three public functions go
// through MakeSheet, which has DrawTile paint each number on a transparent tile and copies the
// result into its sheet. Many shapes below use literal rows and columns, so changing these values
// would not move the whole picture.
constexpr int kTileW = 32, kTileH = 50;
constexpr int kCx = 16, kCy = 42;  // centre of the floor diamond in a tile

// Selects the wall and floor colours, the wall heights and the meaning of the sheet-specific tile
// numbers in DrawTile.
enum class Sheet { Home, Park, Shop };

// Visits the pixels of the floor diamond shrunk by `inset`, lifted by `lift`; edge tells
// whether the pixel lies on the diamond's rim.
void ForDiamond(int inset, int lift, const std::function<void(int, int, bool)>& visit) {
  // The half-height stays half of the half-width, so a shrunken diamond keeps its 2:1 slope. With
  // inset 0, column 15 has dx 0.5 and ey 7.75 and gets rows 35 to 49, while column 0 gets row 42
  // alone. An inset of 8 leaves no column within hw, so nothing is visited.
  const float hw = 16.0f - 2 * inset, hh = 8.0f - inset;
  for (int x = 0; x < kTileW; ++x) {
    const float dx = std::fabs(x + 0.5f - kCx);
    if (dx > hw) continue;
    const float ey = hh * (1.0f - dx / hw);
    const int top = static_cast<int>(std::ceil(kCy - ey - 0.01f));
    const int bottom = static_cast<int>(std::floor(kCy + ey - 0.01f));
    // Pixels come column by column, each from top to bottom, and Ground depends on that order. The
    // lift is already subtracted, so callers get tile coordinates. Only the two ends of a column
    // count as rim; where both fall on one pixel it is visited once.
    for (int y = top; y <= bottom; ++y) visit(x, y - lift, y == top || y == bottom);
  }
}

// An isometric block on the floor: top face and two side faces, darker on the right.
void Block(Image& t, int inset, int lift, int height, Rgb top, Rgb side) {
  // The outline formula is the same as in ForDiamond, so the side faces end exactly on the
  // diamond's lower rim. With inset 0, lift plus height may be at most 35, since the top face's
  // highest row is 35 minus that sum.
  const float hw = 16.0f - 2 * inset, hh = 8.0f - inset;
  const Rgb left = Shade(side, 0.85f), right = Shade(side, 0.65f);
  for (int x = 0; x < kTileW; ++x) {
    const float dx = std::fabs(x + 0.5f - kCx);
    if (dx > hw) continue;
    const float ey = hh * (1.0f - dx / hw);
    const int bottom = static_cast<int>(std::floor(kCy + ey - 0.01f)) - lift;
    for (int y = bottom - height; y <= bottom; ++y) t.Set(x, y, x < kCx ? left : right);
  }
  // The top face comes last because it shares a row with the sides. For inset 0 and height 16,
  // column 15 gets side pixels in rows 33 to 49, then the top face covers rows 19 to 33 and row 33
  // becomes its rim.
  ForDiamond(inset, lift + height, [&](int x, int y, bool edge) { t.Set(x, y, edge ? Shade(top, 1.15f) : top); });
}

// The generator is asked once for every visited pixel, so the pattern depends on the seed and on
// ForDiamond's visiting order. Changing either redraws the speckles of the tiles that use it.
void Ground(Image& t, Rgb base, Rgb speck, uint32_t seed) {
  Rng rng(seed);
  ForDiamond(0, 0, [&](int x, int y, bool) {
    const bool dot = rng.Range(0, 7) == 0;
    t.Set(x, y, dot ? speck : base);
  });
}

// x + 2y stays the same when moving two pixels right and one up, which is the slope of the
// diamond's back-left edge. In every 12 steps there is one dark seam, two light pixels and nine of
// the base colour. The neighbouring cell at (+16, -8) has the same sums, so the boards run on into
// it.
void Planks(Image& t, Rgb base) {
  ForDiamond(0, 0, [&](int x, int y, bool) {
    // Boards run along the row direction of the grid.
    const int u = (x + 2 * y) % 12;
    t.Set(x, y, u == 0 ? Shade(base, 0.7f) : (u < 3 ? Shade(base, 1.1f) : base));
  });
}

// u and v measure along the two diagonals and cut the diamond into four smaller ones. At the back
// (16, 35) u / 16 is 4 and v / 16 is 5, an odd sum, so colour a is used; the front quarter also
// gets a. At the left corner (0, 42) both are 4, so the left and right quarters get b.
void Tiles(Image& t, Rgb a, Rgb b) {
  ForDiamond(0, 0, [&](int x, int y, bool) {
    const int u = (x + 2 * (y - kCy)) + 64, v = (x - 2 * (y - kCy)) + 64;
    t.Set(x, y, ((u / 16) + (v / 16)) % 2 ? a : b);
  });
}

// Light pixels appear only in rows divisible by 3, spaced 11 columns apart. For variant 0, row 42
// has them at x 6, 17 and 28. Another variant slides the pattern sideways.
void Water(Image& t, int variant) {
  ForDiamond(0, 0, [&](int x, int y, bool) {
    const bool wave = (x + 3 * y + variant * 5) % 11 == 0 && (y % 3 == 0);
    t.Set(x, y, wave ? kWaterLight : kWater);
  });
}

// Water edge: grass on one half of the diamond, water on the other, split along a diagonal.
void WaterEdge(Image& t, int which) {
  Ground(t, kGreen, kGreenLight, 40 + which);
  ForDiamond(0, 0, [&](int x, int y, bool) {
    // dy is doubled to match the 2:1 slope, so dx + dy and dx - dy are constant along lines
    // parallel to the diamond's edges, and a threshold on one of them cuts the cell in two. The
    // four cases put water at front-right, back-right, back-left and front-left, in that order.
    const int dx = x - kCx, dy = 2 * (y - kCy);
    bool water = false;
    switch (which) {
      case 0: water = dx + dy > 2; break;   // water towards the front
      case 1: water = dx - dy > 2; break;
      case 2: water = dx + dy < -2; break;
      default: water = dx - dy < -2; break;
    }
    if (water) t.Set(x, y, kWater);
    // The sand strip lies on the grass side of the split, where the same diagonal value is within
    // 3 of zero. For case 0, values above 2 are water, -3 to 2 are sand and anything lower stays
    // grass.
    if (!water && std::abs((which % 2 == 0 ? dx + dy : dx - dy)) <= 3) t.Set(x, y, kSand);
  });
}

// One pixel column of a framed window with a middle bar, set into a wall face whose top edge
// lies at `faceTop` in this column; columns outside the two panes are left alone.
void WindowColumn(Image& t, int x, int faceTop) {
  const bool leftHalf = x < kCx;
  // The outer columns mirror each other about the tile's middle: 4 pairs with 27 and 13 with 18.
  // The caller passes a new faceTop for each column, which makes the window slant with its wall.
  const int from = leftHalf ? 4 : 18, to = leftHalf ? 13 : 27;
  if (x < from || x > to) return;
  const int top = faceTop + 8, bottom = faceTop + 18;
  for (int y = top; y <= bottom; ++y) {
    const bool frame = x == from || x == to || y == top || y == bottom || x == (from + to) / 2;
    t.Set(x, y, frame ? kWhite : Mix(kSky, kWhite, (y % 5 == 0) ? 0.4f : 0.0f));
  }
}

// Upright wall along one edge of the floor diamond. Edges: 0 back-left, 1 back-right,
// 2 front-left, 3 front-right.
void Wall(Image& t, int edge, int height, Rgb face, Rgb topColour, bool window) {
  for (int x = 0; x < kTileW; ++x) {
    const bool leftHalf = x < kCx;
    // Edges 0 and 2 use columns 0 to 15 and edges 1 and 3 use columns 16 to 31, so two tiles with
    // different halves can meet at the centre line.
    if ((edge == 0 || edge == 2) != leftHalf) continue;
    const float dx = std::fabs(x + 0.5f - kCx);
    const float ey = 8.0f * (1.0f - dx / 16.0f);
    const bool back = edge <= 1;
    // Back walls stand on the diamond's upper rim and front walls on its lower rim. In column 15 a
    // back wall of height 34 has its base at row 35 and its top at row 1, while a front wall of
    // height 4 covers rows 45 to 49.
    const int base = static_cast<int>(back ? std::ceil(kCy - ey - 0.01f) : std::floor(kCy + ey - 0.01f));
    const Rgb shade = edge == 0 || edge == 3 ? face : Shade(face, 0.8f);
    for (int y = base - height; y <= base; ++y) t.Set(x, y, shade);
    t.Set(x, base - height, topColour);
    t.Set(x, base - height + 1, topColour);
    if (window) WindowColumn(t, x, base - height);
  }
}

// A wall block filling the cell, a window in each of its two front faces.
void WindowedBlock(Image& t, int height, Rgb top, Rgb side) {
  Block(t, 0, 0, height, top, side);
  for (int x = 0; x < kTileW; ++x) {
    const float ey = 8.0f * (1.0f - std::fabs(x + 0.5f - kCx) / 16.0f);
    // This is the row where Block's side face meets its top face for inset 0 and lift 0, and it
    // must follow Block's formula. For height 34, column 15 gives row 15, so the pane covers rows
    // 23 to 33.
    WindowColumn(t, x, static_cast<int>(std::floor(kCy + ey - 0.01f)) - height);
  }
}

void Tree(Image& t) {
  // The tree is painted on a layer of its own so that Outline traces the finished shape and not
  // what t already holds. The dark crown goes first and the lighter leaves are laid over it.
  Image tree(kTileW, kTileH, kTransparent);
  tree.FillEllipse(kCx + 2, kCy, 8, 3, Rgb{0, 0, 0, 90});
  tree.FillRect(kCx - 2, 26, 4, 16, kBrownDark);
  tree.FillRect(kCx - 1, 26, 1, 16, kBrown);
  tree.FillCircle(kCx, 18, 11, kGreenDark);
  tree.FillCircle(kCx - 4, 14, 7, kGreen);
  tree.FillCircle(kCx + 5, 20, 6, kGreen);
  tree.FillCircle(kCx - 5, 12, 3, kGreenLight);
  tree.FillCircle(kCx + 3, 9, 3, kGreenLight);
  tree.Outline(kInk);
  t.Draw(tree, 0, 0);
}

void Bush(Image& t) {
  Image bush(kTileW, kTileH, kTransparent);
  bush.FillEllipse(kCx, 36, 12, 8, kGreenDark);
  bush.FillEllipse(kCx - 4, 33, 7, 5, kGreen);
  bush.FillEllipse(kCx + 5, 35, 5, 4, kGreen);
  bush.FillCircle(kCx - 5, 31, 2, kGreenLight);
  bush.Set(kCx + 3, 33, kRed);
  bush.Set(kCx - 2, 37, kRed);
  bush.Outline(kInk);
  t.Draw(bush, 0, 0);
}

// Runs draw once on an empty layer of tile size, outlines the result and puts it over t. The
// callback works in ordinary tile coordinates, and anything painted straight into t beforehand
// gets no outline from this call. Parts that should share one contour must be drawn in the same
// callback.
void Outlined(Image& t, const std::function<void(Image&)>& draw) {
  Image part(kTileW, kTileH, kTransparent);
  draw(part);
  part.Outline(kInk);
  t.Draw(part, 0, 0);
}

// A person standing on the cell. facing: 0 down-right, 1 down-left, 2 up-right, 3 up-left.
void Person(Image& t, int facing, Rgb shirt, Rgb trousers, Rgb hair, bool female) {
  Image p(kTileW, kTileH, kTransparent);
  const bool front = facing <= 1;
  // dir mirrors the small features that show the direction: the shoes and, in front views, the
  // eyes and mouth.
  const int dir = (facing == 0 || facing == 2) ? 1 : -1;
  p.FillEllipse(kCx, 44, 7, 2, Rgb{0, 0, 0, 100});
  // legs or skirt
  if (female) {
    p.FillPolygon({{kCx - 4, 32}, {kCx + 4, 32}, {kCx + 6, 39}, {kCx - 6, 39}}, trousers);
    p.FillRect(kCx - 3, 40, 2, 4, kSkin);
    p.FillRect(kCx + 1, 40, 2, 4, kSkin);
  } else {
    p.FillRect(kCx - 4, 32, 3, 11, trousers);
    p.FillRect(kCx + 1, 32, 3, 11, trousers);
  }
  // The shoes cover the lower ends of the legs, so they have to follow them. Facing right shifts
  // both by one pixel.
  p.FillRect(kCx - 4 + (dir > 0 ? 1 : 0), 42, 4, 2, kInk);
  p.FillRect(kCx + (dir > 0 ? 1 : 0), 42, 4, 2, kInk);
  // body and arms
  p.FillRect(kCx - 5, 22, 10, 11, shirt);
  p.FillRect(kCx - 5, 22, 10, 2, Shade(shirt, 1.2f));
  p.FillRect(kCx - 7, 23, 2, 8, Shade(shirt, 0.8f));
  p.FillRect(kCx + 5, 23, 2, 8, Shade(shirt, 0.8f));
  p.FillRect(kCx - 7, 31, 2, 2, kSkin);
  p.FillRect(kCx + 5, 31, 2, 2, kSkin);
  // head
  p.FillCircle(kCx, 16, 5, front ? kSkin : hair);
  p.FillEllipse(kCx, 12, 5, 3, hair);
  if (female) {
    p.FillRect(kCx - 6, 13, 2, 9, hair);
    p.FillRect(kCx + 4, 13, 2, 9, hair);
  }
  if (front) {
    // Facing right puts the eyes at columns 17 and 20 and the mouth at 18; facing left gives 15,
    // 12 and 14. Back views have no face, and the hair is drawn further down the head instead.
    p.Set(kCx + dir * 1, 16, kInk);
    p.Set(kCx + dir * 4, 16, kInk);
    p.Set(kCx + dir * 2, 19, kRedDark);
  } else {
    p.FillRect(kCx - 4, 14, 9, 5, hair);
  }
  p.Outline(kInk);
  t.Draw(p, 0, 0);
}

void Table(Image& t, Rgb top, Rgb legs, bool cloth) {
  Outlined(t, [&](Image& p) {
    for (int lx : {kCx - 9, kCx + 8}) p.FillRect(lx, 35, 2, 8, legs);
    p.FillRect(kCx - 1, 39, 2, 8, legs);
    Block(p, 2, 10, 3, top, Shade(top, 0.8f));
    if (cloth) {
      // The lift of 13 is the table top's own lift of 10 plus its thickness of 3, so the pattern
      // lies on the top face. The larger inset leaves a plain border around the cloth.
      ForDiamond(4, 13, [&](int x, int y, bool) { if ((x + y) % 2 == 0) p.Set(x, y, Shade(top, 0.9f)); });
    }
  });
}

void Stool(Image& t, Rgb seat) {
  Outlined(t, [&](Image& p) {
    // The post starts at row 34, behind the seat, whose lower rim reaches row 36 in the middle.
    // Drawing the seat afterwards hides the join.
    p.FillRect(kCx - 1, 34, 2, 10, kBrownDark);
    p.FillRect(kCx - 4, 42, 8, 1, kBrownDark);
    Block(p, 5, 8, 2, seat, seat);
  });
}

void Crate(Image& t) {
  Outlined(t, [&](Image& p) {
    Block(p, 2, 0, 14, kBrownLight, kBrown);
    for (int x = 5; x < 28; ++x) {
      if (x % 6 == 0) p.Line(x, 30 + std::abs(x - kCx) / 2, x, 44 - (16 - std::abs(x - kCx)) / 2 + 4, kBrownDark);
    }
  });
}

void Hatch(Image& t, Rgb floor, bool open) {
  Planks(t, floor);
  ForDiamond(4, 0, [&](int x, int y, bool edge) {
    t.Set(x, y, edge ? kGreyDark : (open ? kInk : Shade(kBrown, ((x + y) % 4 == 0) ? 0.7f : 1.0f)));
  });
  if (open) {
    for (int i = 0; i < 3; ++i) t.FillRect(kCx - 6 + 2 * i, 38 + 2 * i, 12 - 4 * i, 1, kGreyLight);
  }
}

void Steps(Image& t, Rgb colour, bool upper) {
  Outlined(t, [&](Image& p) {
    const int n = upper ? 4 : 2;
    for (int i = 0; i < n; ++i) Block(p, 0, 0, 4 * (i + 1) + (upper ? 8 : 0), Shade(colour, 1.0f + 0.05f * i), colour);
    // The lift must equal the height of the last block drawn, or the lines leave the top face: 4 *
    // 4 + 8 = 24 for the upper part and 4 * 2 = 8 for the lower.
    ForDiamond(0, upper ? 24 : 8, [&](int x, int y, bool) { if (x % 8 == 0) p.Set(x, y, Shade(colour, 0.7f)); });
  });
}

// A flight of steps rising towards the back-left edge of the cell (towards the lower column),
// each step a box lit like Block; `base` is the height under the lowest step.
void Staircase(Image& t, Rgb colour, int steps, int rise, int base) {
  // A point of the cell at (u along the columns, v along the rows, both 0..1) lifted by z.
  auto at = [](float u, float v, int z) {
    // The back corner (0, 0) maps to (16, 34), the right corner (1, 0) to (32, 42) and the left
    // corner (0, 1) to (0, 42). Height is subtracted last because image rows grow downwards.
    return std::pair<int, int>{static_cast<int>(std::lround(kCx + (u - v) * 16.0f)),
                               static_cast<int>(std::lround(kCy - 8 + (u + v) * 8.0f)) - z};
  };
  Outlined(t, [&](Image& p) {
    for (int i = 0; i < steps; ++i) {  // back (highest) first, so nearer steps cover it
      const float u0 = static_cast<float>(i) / steps, u1 = static_cast<float>(i + 1) / steps;
      // Step 0 lies at the back and is the highest. With four steps, a rise of 4 and base 0 the
      // heights are 16, 12, 8 and 4; a rise of 5 on base 10 gives 30, 25, 20 and 15. Every box
      // reaches down to the floor, so no gap opens under the flight.
      const int h = base + rise * (steps - i);
      p.FillPolygon({at(u0, 1, 0), at(u1, 1, 0), at(u1, 1, h), at(u0, 1, h)}, Shade(colour, 0.85f));
      p.FillPolygon({at(u1, 0, 0), at(u1, 1, 0), at(u1, 1, h), at(u1, 0, h)}, Shade(colour, 0.65f));
      p.FillPolygon({at(u0, 0, h), at(u1, 0, h), at(u1, 1, h), at(u0, 1, h)}, colour);
      // The worn nosing at the front of each tread.
      const auto [x0, y0] = at(u1, 0, h);
      const auto [x1, y1] = at(u1, 1, h);
      p.Line(x0, y0, x1, y1, Shade(colour, 1.25f));
    }
  });
}

void Cabinet(Image& t, Rgb wood, bool glass) {
  Outlined(t, [&](Image& p) {
    Block(p, 2, 0, 26, Shade(wood, 1.2f), wood);
    if (glass) {
      for (int y = 20; y < 38; ++y) {
        // The pane drops one row for every two columns, the slope of the left front face. It
        // starts at row 20 in column 6 and at row 23 in column 13. The packs are drawn afterwards
        // so that they show on the glass.
        for (int x = 6; x < 14; ++x) p.Set(x, y + (x - 6) / 2, Mix(kSky, kWhite, y % 6 == 0 ? 0.6f : 0.1f));
      }
      // card packs on show
      p.FillRect(8, 25, 3, 4, kRed);
      p.FillRect(10, 33, 3, 4, kNavyLight);
    } else {
      p.Line(kCx - 1, 22, kCx - 1, 44, Shade(wood, 0.6f));
      p.Set(kCx - 4, 32, kGold);
      p.Set(kCx + 3, 33, kGold);
    }
  });
}

void Television(Image& t) {
  Outlined(t, [&](Image& p) {
    Block(p, 3, 0, 10, kBrownLight, kBrown);
    // The lift of 10 equals the height of the stand below, which puts the set directly on top of
    // it.
    Block(p, 6, 10, 12, kGreyDark, kGrey);
    for (int y = 27; y < 34; ++y) {
      for (int x = 9; x < 15; ++x) p.Set(x, y + (x - 9) / 2, Mix(kWaterLight, kWhite, y % 2 ? 0.0f : 0.3f));
    }
  });
}

void Bed(Image& t) {
  Outlined(t, [&](Image& p) {
    Block(p, 1, 0, 8, kWhite, kBrown);
    // The lift matches the bed's height of 8. Columns 10 to 18 are left untouched and keep the
    // white of the top face.
    ForDiamond(3, 8, [&](int x, int y, bool) { if (x > kCx + 2) p.Set(x, y, kNavyLight); else if (x < kCx - 6) p.Set(x, y, kWhite); });
  });
}

void Plant(Image& t) {
  Outlined(t, [&](Image& p) {
    Block(p, 3, 0, 10, kBrownLight, kBrown);
    p.FillRect(kCx - 3, 22, 6, 6, kRedDark);
    p.FillCircle(kCx, 16, 6, kGreenDark);
    p.FillCircle(kCx - 3, 13, 3, kGreen);
    p.FillCircle(kCx + 3, 15, 3, kGreenLight);
  });
}

void Counter(Image& t) {
  Outlined(t, [&](Image& p) {
    Block(p, 0, 0, 16, kBrownLight, kBrown);
    // The lift equals the counter's height of 16. Inset 1 spares the lighter rim that Block drew.
    ForDiamond(1, 16, [&](int x, int y, bool) { p.Set(x, y, (x % 4 == 0) ? kBrownLight : Shade(kBrownLight, 1.1f)); });
    p.FillRect(kCx - 4, 26, 4, 4, kGold);  // the till
  });
}

void NoticeWall(Image& t, Rgb face) {
  Wall(t, 0, 34, face, Shade(face, 1.3f), false);
  Outlined(t, [&](Image& p) {
    for (int x = 3; x < 14; ++x) {
      // The board's top follows the slant of the back-left wall: column 3 starts at row 15 and
      // column 13 at row 10, each 12 rows deep. The two coloured marks below are placed by hand
      // within that area.
      const int base = 42 - static_cast<int>(8.0f * (1.0f - std::fabs(x + 0.5f - kCx) / 16.0f)) - 26;
      for (int y = base; y < base + 12; ++y) p.Set(x, y, (x == 3 || x == 13) ? kBrownDark : kSand);
    }
    p.Set(6, 20, kRed);
    p.Set(10, 22, kNavy);
  });
}

void Gatepost(Image& t, Rgb stone, bool upper) {
  Outlined(t, [&](Image& p) {
    // Both posts stand close to the front-right edge of the floor diamond; the upper one is six
    // columns further right and four rows higher, following the edge away from the viewer.
    const int px = upper ? 26 : 20, py = upper ? 43 : 47;
    p.FillRect(px - 2, py - 26, 5, 26, stone);
    p.FillRect(px - 2, py - 26, 5, 2, Shade(stone, 1.3f));
    p.FillRect(px + 1, py - 24, 2, 24, Shade(stone, 0.7f));
    p.FillCircle(px, py - 28, 2, kGold);
  });
}

void Brick(Image& t, Rgb brick) {
  Outlined(t, [&](Image& p) {
    Block(p, 0, 0, 16, Shade(brick, 1.2f), brick);
    for (int x = 0; x < kTileW; ++x) {
      for (int y = 26; y < 50; ++y) {
        // Empty pixels and those in the plain top colour are passed over. The colour is compared
        // exactly, so it has to be the same shade that was given to Block above.
        if (p.Get(x, y).a == 0 || p.Get(x, y) == Shade(brick, 1.2f)) continue;
        const int rowY = y - (x < kCx ? -x / 2 : x / 2);
        if (rowY % 5 == 0 || ((x + (rowY / 5) * 4) % 9 == 0)) p.Set(x, y, Shade(brick, 0.6f));
      }
    }
  });
}

void PortalMark(Image& t) {
  // The diamond goes straight into t and gets no dark contour; only the upward arrow, drawn
  // afterwards on its own layer, is outlined.
  ForDiamond(5, 0, [&](int x, int y, bool edge) { t.Set(x, y, edge ? kGold : Mix(kGold, kWhite, 0.5f)); });
  Outlined(t, [&](Image& p) {
    p.FillPolygon({{kCx, 22}, {kCx + 6, 30}, {kCx + 2, 30}, {kCx + 2, 36}, {kCx - 2, 36}, {kCx - 2, 30}, {kCx - 6, 30}}, kGold);
  });
}

// A selection box standing on the cell: floor and lid outlines joined by corner posts, gold
// on a dark rim so that it shows over grass, floors and walls alike.
void EditorCursor(Image& t) {
  constexpr int kLid = 30;
  auto rim = [&](int lift, Rgb c) {
    // Only rim pixels are painted, so the inside of the box stays open. The gold diamond at inset
    // 1 then lies just within the dark one.
    ForDiamond(0, lift, [&](int x, int y, bool edge) {
      if (edge) t.Set(x, y, c);
    });
  };
  for (int lift : {0, kLid}) {
    rim(lift, kInk);
    ForDiamond(1, lift, [&](int x, int y, bool edge) {
      if (edge) t.Set(x, y, kGold);
    });
  }
  // The posts stand at the left, right and front corners; the back corner has none. Each is three
  // pixels wide, gold between two dark columns, and spans kLid rows so that it joins both
  // outlines. The front one runs from row 19 to row 49.
  const int posts[3][2] = {{1, kCy}, {kTileW - 2, kCy}, {kCx, kCy + 7}};
  for (const auto& post : posts) {
    for (int y = post[1] - kLid; y <= post[1]; ++y) {
      t.Set(post[0] - 1, y, kInk);
      t.Set(post[0], y, kGold);
      t.Set(post[0] + 1, y, kInk);
    }
  }
}

// The number is also the tile's place in the sheet, so moving a case moves the picture. The first
// switch deals with the numbers common to the three sheets, some with colours or heights that
// vary, and returns. The rest go to the sheet's own switch, whose default draws plain floor; of
// the numbers 0 to 39 only 27 gets there.
void DrawTile(Image& t, Sheet sheet, int n) {
  const Rgb wallFace = sheet == Sheet::Home ? Rgb{214, 180, 120} : sheet == Sheet::Shop ? Rgb{150, 170, 210} : kGreenDark;
  const Rgb wallTop = sheet == Sheet::Park ? kGreen : Shade(wallFace, 1.2f);
  const Rgb floor = sheet == Sheet::Home ? kBrownLight : Rgb{200, 176, 150};
  const int backHeight = sheet == Sheet::Park ? 12 : 34;
  const int frontHeight = sheet == Sheet::Park ? 5 : 4;
  switch (n) {
    case 0: return;  // an empty cell shows the platform underneath
    case 1: Ground(t, kGreen, kGreenLight, 1); return;
    case 2:
      if (sheet == Sheet::Park) Ground(t, kSand, kSandDark, 2);
      else if (sheet == Sheet::Home) Planks(t, floor);
      else Tiles(t, floor, Shade(floor, 0.85f));
      return;
    case 3: Water(t, 0); return;
    case 4: case 5: case 6: case 7: WaterEdge(t, n - 4); return;
    case 8: Gatepost(t, sheet == Sheet::Park ? kGrey : wallFace, false); return;
    case 9: Gatepost(t, sheet == Sheet::Park ? kGrey : wallFace, true); return;
    case 18: Wall(t, 0, backHeight, wallFace, wallTop, false); return;
    case 19: Wall(t, 1, backHeight, wallFace, wallTop, false); return;
    case 28: Wall(t, 2, frontHeight, sheet == Sheet::Park ? kBrownLight : Shade(wallFace, 0.9f), wallTop, false); return;
    case 29: Wall(t, 3, frontHeight, sheet == Sheet::Park ? kBrownLight : Shade(wallFace, 0.9f), wallTop, false); return;
    case 21: Wall(t, 0, backHeight, wallFace, wallTop, true); return;
    case 22: Wall(t, 1, backHeight, wallFace, wallTop, true); return;
    // Tiles 30 to 33 are the same figure in facings 0 to 3, so the tile number is 30 plus the
    // facing. Shirt and hair repeat the player colours in shell_pictures.cpp and have to be
    // changed together with them.
    case 30: Person(t, 0, kRed, kNavy, kBrownDark, false); return;
    case 31: Person(t, 1, kRed, kNavy, kBrownDark, false); return;
    case 32: Person(t, 2, kRed, kNavy, kBrownDark, false); return;
    case 33: Person(t, 3, kRed, kNavy, kBrownDark, false); return;
    // Shirt and hair of this tile and the next match the second and third faces in PortraitImage,
    // which keeps sprite and portrait recognisable as one person.
    case 34: Person(t, 1, kGreen, kGreenDark, kGoldDark, true); return;
    case 35: Person(t, 0, kRed, kRedDark, kInk, true); return;
    case 36: Person(t, 2, kNavyLight, kGreyDark, kBrown, false); return;
    case 37: Person(t, 3, kGold, kBrownDark, kInk, false); return;
    case 38: EditorCursor(t); return;
    case 39: PortalMark(t); return;
    default: break;
  }
  switch (sheet) {
    case Sheet::Park:
      switch (n) {
        case 10: Tree(t); return;
        case 11: Table(t, kBrownLight, kBrownDark, false); return;
        case 12: Stool(t, kBrownLight); return;
        case 13: Bush(t); return;
        case 14: case 20: Brick(t, Rgb{170, 80, 60}); return;
        case 15: Steps(t, kGreyLight, false); return;
        case 16: Steps(t, kGreyLight, true); return;
        case 23: case 24: Crate(t); return;
        case 25: Hatch(t, kSand, false); return;
        case 26: Hatch(t, kSand, true); return;
        case 17: Wall(t, 0, backHeight, kGreyLight, kWhite, false); return;
        default: Ground(t, kGreen, kGreenLight, 100 + n); return;
      }
    case Sheet::Home:
      switch (n) {
        case 10: Television(t); return;
        case 11: Table(t, kWhite, kBrownDark, true); return;
        case 12: Stool(t, kRed); return;
        case 13: Cabinet(t, kBrown, false); return;
        case 14: Crate(t); return;
        case 20: WindowedBlock(t, 34, Shade(wallFace, 0.7f), wallFace); return;
        case 23: Plant(t); return;
        case 24: Bed(t); return;
        case 15: Steps(t, kBrownLight, false); return;
        case 16: Steps(t, kBrownLight, true); return;
        case 25: Hatch(t, floor, false); return;
        case 26: Hatch(t, floor, true); return;
        case 17: NoticeWall(t, wallFace); return;
        default: Planks(t, floor); return;
      }
    case Sheet::Shop:
      switch (n) {
        case 10: Wall(t, 1, backHeight, wallFace, wallTop, true); return;
        case 11: Table(t, kGreen, kBrownDark, true); return;
        case 12: Stool(t, kNavyLight); return;
        case 13: case 24: Cabinet(t, kBrown, true); return;
        case 14: Wall(t, 0, backHeight, wallFace, wallTop, true); return;
        // The way up: the lower and the upper half of one flight.
        case 15: Staircase(t, kBrownLight, 4, 4, 0); return;
        case 16: Staircase(t, kBrownLight, 4, 5, 10); return;
        case 17: NoticeWall(t, wallFace); return;
        case 20: Block(t, 0, 0, 34, Shade(wallFace, 0.7f), wallFace); return;
        case 23: Counter(t); return;
        case 25: Hatch(t, floor, false); return;
        case 26: Hatch(t, floor, true); return;
        default: Tiles(t, floor, Shade(floor, 0.85f)); return;
      }
  }
}

Image MakeSheet(Sheet sheet) {
  // Ten tiles of 32 by 50 fill each of the four rows. The sheet starts out in the key colour, and
  // pixels that a tile leaves transparent keep it, so tile 0 remains entirely teal.
  Image img(320, 200, kTeal);
  for (int n = 0; n < 40; ++n) {
    Image tile(kTileW, kTileH, kTransparent);
    DrawTile(tile, sheet, n);
    // Partial alpha (shadows) is blended onto the key colour's neighbourhood: flatten shadows
    // to a solid dark tone so that no pixel comes out near the key colour.
    for (int y = 0; y < kTileH; ++y) {
      for (int x = 0; x < kTileW; ++x) {
        const Rgb p = tile.Get(x, y);
        if (p.a == 0) continue;
        // Tile n goes to column n % 10 and row n / 10, so tile 23 starts at (96, 100). Any alpha
        // between 0 and 255 is replaced by the same dark tone, whatever its strength.
        img.Set(32 * (n % 10) + x, 50 * (n / 10) + y, p.a == 255 ? p : Rgb{30, 40, 30, 255});
      }
    }
  }
  return img;
}

}  // namespace

// Each call paints the whole sheet anew and nothing is kept here. Fixed seeds are used, so no call
// influences the next.
Image TileSheetHome() { return MakeSheet(Sheet::Home); }
Image TileSheetPark() { return MakeSheet(Sheet::Park); }
Image TileSheetShop() { return MakeSheet(Sheet::Shop); }

}  // namespace brenvik_art
}  // namespace assets
