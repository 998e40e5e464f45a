// The duels' pictures: card front and back, table, highlight frame, small cards, the turning
// small card and the shuffled pile.
#include <algorithm>
#include <cmath>

#include "assets/brenvik/art.h"
#include "assets/brenvik/pictures.h"

namespace assets {
namespace brenvik_art {
namespace {

constexpr int kCardW = 136, kCardH = 203;
constexpr int kMiniW = 20, kMiniH = 28;

// Rounded card outline: ink rim, white border, coloured body; corners left transparent.
void CardShape(Image& img, int x, int y, int w, int h, Rgb border, Rgb body, int borderWidth) {
  const int r = std::max(2, std::min(w, h) / 12);
  auto inside = [&](int px, int py, int inset) {
    const int ax = px - x, ay = py - y;
    const int lx = inset, ly = inset, hx = w - 1 - inset, hy = h - 1 - inset;
    if (ax < lx || ay < ly || ax > hx || ay > hy) return false;
    const int rr = std::max(1, r - inset);
    const int cx = ax < lx + rr ? lx + rr : (ax > hx - rr ? hx - rr : ax);
    const int cy = ay < ly + rr ? ly + rr : (ay > hy - rr ? hy - rr : ay);
    const int dx = ax - cx, dy = ay - cy;
    return dx * dx + dy * dy <= rr * rr;
  };
  for (int py = y; py < y + h; ++py) {
    for (int px = x; px < x + w; ++px) {
      if (!inside(px, py, 0)) continue;
      if (!inside(px, py, 1)) img.Set(px, py, kInk);
      else if (!inside(px, py, 1 + borderWidth)) img.Set(px, py, border);
      else img.Set(px, py, body);
    }
  }
}

void CardBackAt(Image& img, int x, int y, int w, int h) {
  CardShape(img, x, y, w, h, kWhite, kRed, w > 40 ? 5 : 1);
  const int inset = w > 40 ? 8 : 3;
  // Diagonal lattice on the red field.
  for (int py = y + inset; py < y + h - inset; ++py) {
    for (int px = x + inset; px < x + w - inset; ++px) {
      if (img.Get(px, py) != kRed) continue;
      if ((px - x + py - y) % 8 == 0 || (px - x - (py - y) + 800) % 8 == 0) img.Set(px, py, Shade(kRed, 0.8f));
    }
  }
  if (w <= 40) return;
  // "Trumps" on a gold ribbon in the middle, corner ornaments in white.
  const int ribbonY = y + h / 2 - 12;
  img.FillRect(x + 6, ribbonY, w - 12, 24, kInk);
  img.FillRect(x + 6, ribbonY + 1, w - 12, 22, kGold);
  img.FillRect(x + 6, ribbonY + 1, w - 12, 2, Shade(kGold, 1.2f));
  img.FillRect(x + 6, ribbonY + 20, w - 12, 3, kGoldDark);
  const std::string word = "Trumps";
  const int tx = x + (w - Image::TextWidth(word, 2)) / 2;
  img.Text(tx + 1, ribbonY + 5, word, kRedDark, 2);
  img.Text(tx, ribbonY + 4, word, kWhite, 2);
  const int corners[4][2] = {{x + 12, y + 12}, {x + w - 13, y + 12}, {x + 12, y + h - 13}, {x + w - 13, y + h - 13}};
  for (const auto& c : corners) {
    img.FillPolygon({{c[0], c[1] - 6}, {c[0] + 6, c[1]}, {c[0], c[1] + 6}, {c[0] - 6, c[1]}}, kWhite);
    img.FillPolygon({{c[0], c[1] - 3}, {c[0] + 3, c[1]}, {c[0], c[1] + 3}, {c[0] - 3, c[1]}}, kRed);
  }
}

void MiniFaceAt(Image& img, int x, int y) {
  CardShape(img, x, y, kMiniW, kMiniH, kWhite, kBrown, 1);
  img.FillRect(x + 3, y + 3, 4, 2, kRed);
  img.FillRect(x + 3, y + 6, 14, 9, kSky);
  img.FillRect(x + 3, y + 12, 14, 3, kSand);
  img.FillRect(x + 6, y + 9, 8, 3, kGold);
  img.Set(x + 7, y + 12, kInk);
  img.Set(x + 12, y + 12, kInk);
  for (int i = 0; i < 3; ++i) img.FillRect(x + 3, y + 17 + 3 * i, 14, 2, kNavyDark);
}

// One frame of a small card turning: width w (0..20) of the visible face or back.
void TurningCard(Image& img, int x, int y, int visibleWidth, bool face) {
  Image full(kMiniW, kMiniH, kTransparent);
  if (face) MiniFaceAt(full, 0, 0);
  else CardBackAt(full, 0, 0, kMiniW, kMiniH);
  if (visibleWidth <= 1) {
    img.FillRect(x + kMiniW / 2 - 1, y, 2, kMiniH, kInk);
    img.FillRect(x + kMiniW / 2, y + 1, 1, kMiniH - 2, kGreyLight);
    return;
  }
  const int left = x + (kMiniW - visibleWidth) / 2;
  for (int py = 0; py < kMiniH; ++py) {
    for (int px = 0; px < visibleWidth; ++px) {
      const int sx = px * kMiniW / visibleWidth;
      const Rgb c = full.Get(sx, py);
      if (c.a == 0) continue;
      img.Set(left + px, y + py, c);
    }
  }
}

}  // namespace

Image HighlightFrame() {
  Image img(40, 16, kMagenta);
  const Rgb red{230, 20, 20};
  img.Rect(0, 0, 40, 16, red);
  img.Rect(1, 1, 38, 14, red);
  return img;
}

Image TableBackground() {
  Image img(320, 240, kGreen);
  // Wooden rim around the felt; the felt itself stays one plain colour, since the duels
  // repaint parts of it with that colour.
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      const int d = std::min(std::min(x, 319 - x), std::min(y, 239 - y));
      if (d >= 6) continue;
      const Rgb wood = ((x * 3 + y * 7) / 5) % 6 == 0 ? kBrownDark : kBrown;
      img.Set(x, y, d == 0 ? kInk : (d == 5 ? kGreenDark : (d == 1 ? kBrownLight : wood)));
    }
  }
  img.Rect(6, 6, 308, 228, kGreenDark);
  return img;
}

Image CardBack() {
  Image img(kCardW, kCardH, kMagenta);
  CardBackAt(img, 0, 0, kCardW, kCardH);
  return img;
}

Image MiniCards() {
  Image img(40, 28, kMagenta);
  MiniFaceAt(img, 0, 0);
  CardBackAt(img, 20, 0, kMiniW, kMiniH);
  return img;
}

Image FlipStrip() {
  Image img(100, 56, kMagenta);
  // Row 0 turns from back to face, row 1 from face to back.
  const int widths[5] = {20, 10, 0, 10, 20};
  for (int k = 0; k < 5; ++k) {
    const bool secondHalf = k >= 3;
    TurningCard(img, 20 * k, 0, widths[k], secondHalf);
    TurningCard(img, 20 * k, 28, widths[k], !secondHalf);
  }
  return img;
}

Image StackStrip() {
  Image img(308, 30, kMagenta);
  // A pile of face-down cards; in frames 2..7 its top card slides out to the right, then
  // slips back under the pile. Frame 1 is the pile at rest.
  const int slide[7] = {0, 7, 14, 20, 14, 7, 0};
  for (int f = 0; f < 7; ++f) {
    const int ox = 44 * f;
    const bool under = f >= 4;
    if (under) CardBackAt(img, ox + 3 + slide[f], 1, kMiniW, kMiniH);
    for (int layer = 0; layer < 3; ++layer) CardBackAt(img, ox + 2 + layer, 2 - layer / 2, kMiniW, kMiniH);
    if (!under) CardBackAt(img, ox + 5 + slide[f], 0, kMiniW, kMiniH);
  }
  return img;
}

Image CardFront() {
  Image img(kCardW, kCardH, kMagenta);
  CardShape(img, 0, 0, kCardW, kCardH, kWhite, kBrown, 4);
  // Subtle grain on the brown body.
  for (int y = 6; y < kCardH - 6; ++y) {
    for (int x = 6; x < kCardW - 6; ++x) {
      if (img.Get(x, y) == kBrown && (x * 7 + y * 3) % 23 == 0) img.Set(x, y, Shade(kBrown, 1.1f));
    }
  }
  // Red tab for the identifier (text at 12, 12) and the name strip (text from 35, 12).
  img.FillRect(8, 8, 24, 14, kInk);
  img.FillRect(9, 9, 22, 12, kRed);
  img.FillRect(9, 9, 22, 1, Shade(kRed, 1.3f));
  img.FillRect(33, 8, 95, 14, kInk);
  img.FillRect(34, 9, 93, 12, kBrownDark);
  // White picture window 117x88 at (9, 26), framed.
  img.FillRect(8, 25, 119, 90, kInk);
  img.FillRect(9, 26, 117, 88, kWhite);
  // Six value boxes 40x16, icons at their left.
  const int boxes[6][2] = {{24, 124}, {24, 146}, {24, 168}, {84, 124}, {84, 146}, {84, 168}};
  for (int i = 0; i < 6; ++i) {
    const int bx = boxes[i][0], by = boxes[i][1];
    img.FillRect(bx, by, 40, 16, kInk);
    img.FillRect(bx + 1, by + 1, 38, 14, kNavyDark);
    img.FillRect(bx + 1, by + 1, 38, 1, kNavy);
    img.FillRect(bx - 16, by, 15, 16, kInk);
    img.FillRect(bx - 15, by + 1, 13, 14, kWhite);
    Image icon(15, 15, kTransparent);
    CategoryIcon(icon, i + 1, 0, 0, kInk, kGold);
    // Scale the 15x15 icon into the 13x14 well by dropping a row and a column or two.
    for (int y = 0; y < 14; ++y) {
      for (int x = 0; x < 13; ++x) {
        const Rgb c = icon.Get(x * 15 / 13, y * 15 / 14);
        if (c.a != 0) img.Set(bx - 15 + x, by + 1 + y, c);
      }
    }
  }
  // Footer with the deck's name.
  img.Text(40, 189, "RALLY", kGold);
  img.FillRect(84, 192, 12, 2, kGold);
  return img;
}

}  // namespace brenvik_art
}  // namespace assets
