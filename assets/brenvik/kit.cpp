// brenvik's picture kit: panels, text, card packs, pointing hands, icons, portraits.
#include <cmath>

#include "assets/brenvik/art.h"

namespace assets {
namespace brenvik_art {

// Paints from the outside in, each fill covering the middle of the one before. What stays visible
// is one pixel of ink, two of rim and one of darkened rim, so the body starts four pixels in and w
// and h must exceed 8 to leave any. The 316x46 panel of DialogBox has a 308x38 body.
void Panel(Image& img, int x, int y, int w, int h, Rgb body, Rgb rim) {
  img.FillRect(x, y, w, h, kInk);
  img.FillRect(x + 1, y + 1, w - 2, h - 2, rim);
  img.FillRect(x + 3, y + 3, w - 6, h - 6, Shade(rim, 0.55f));
  img.GradientV(x + 4, y + 4, w - 8, h - 8, Shade(body, 1.25f), body);
  // A light edge along the top and left of the rim gives it a bevel.
  img.FillRect(x + 1, y + 1, w - 2, 1, Shade(rim, 1.35f));
  img.FillRect(x + 1, y + 1, 1, h - 2, Shade(rim, 1.35f));
}

// The shadow goes first so that the text covers it. Its offset equals the scale, so it stays one
// font pixel wide: two image pixels at scale 2.
void ShadowText(Image& img, int x, int y, const std::string& text, Rgb c, int scale, Rgb shadow) {
  img.Text(x + scale, y + scale, text, shadow, scale);
  img.Text(x, y, text, c, scale);
}

// Centres the text alone; the shadow sticks out by scale pixels on the right. An odd width rounds
// down, so a text 41 wide starts 20 left of cx.
void CentredText(Image& img, int cx, int y, const std::string& text, Rgb c, int scale) {
  ShadowText(img, cx - Image::TextWidth(text, scale) / 2, y, text, c, scale);
}

// All layers stay within w x h. The front is two pixels smaller each way, which leaves a grey and
// an ink line showing along the right and bottom.
void CardPack(Image& img, int x, int y, int w, int h, Rgb colour) {
  // A few card edges peeking out under the pack give it depth.
  img.FillRect(x + 3, y + 3, w - 3, h - 3, kInk);
  img.FillRect(x + 2, y + 2, w - 3, h - 3, kGreyLight);
  img.FillRect(x, y, w - 2, h - 2, kInk);
  img.FillRect(x + 1, y + 1, w - 4, h - 4, colour);
  img.FillRect(x + 2, y + 2, w - 6, 1, Shade(colour, 1.3f));
  // Centres the six-row band on the front, which is h - 2 tall. With h = 32 the band starts at row
  // 12 and leaves 12 rows above and below.
  const int band = y + (h - 2) / 2 - 3;
  img.FillRect(x + 1, band, w - 4, 6, kGold);
  img.FillRect(x + 1, band + 5, w - 4, 1, kGoldDark);
  img.FillRect(x + 1, band, w - 4, 1, Shade(kGold, 1.2f));
  img.FillRect(x + (w - 2) / 2 - 2, band + 1, 3, 4, kRedDark);
}

void PointingHand(Image& img, int x, int y, bool mirrored, bool down) {
  // Drawn pointing right into a 16x16 pad, then flipped or turned as asked.
  static const char* kHand[16] = {
      "................",
      "................",
      "................",
      "................",
      "....#####.......",
      "...#sssss#######",
      "##.#sssssssssss#",
      "#w#ssssssSSSSSS#",
      "#w#ssssss######.",
      "#w#sssssssss#...",
      "#w#ssssSSSS#....",
      "#w#sssssss#.....",
      "##.#sSSSSS#.....",
      "...######.......",
      "................",
      "................",
  };
  for (int py = 0; py < 16; ++py) {
    for (int px = 0; px < 16; ++px) {
      const char c = kHand[py][px];
      Rgb colour;
      if (c == '#') colour = kInk;
      else if (c == 's') colour = kWhite;
      else if (c == 'S') colour = kGreyLight;
      else if (c == 'w') colour = kRed;
      else continue;
      // Mirroring comes before the turn. Unmirrored, the quarter turn takes the fingertip from
      // column 15, row 6 to column 9, row 15, so the hand points down and still fits its 16x16
      // box.
      int tx = mirrored ? 15 - px : px;
      int ty = py;
      if (down) {
        const int t = tx;
        tx = 15 - ty;
        ty = t;
      }
      img.Set(x + tx, y + ty, colour);
    }
  }
}

// Shapes are mostly laid down in ink and then covered by a slightly smaller one in fill, which
// leaves an outline. A category outside 1..6 draws nothing.
void CategoryIcon(Image& img, int category, int x, int y, Rgb ink, Rgb fill) {
  switch (category) {
    case 1: {  // speedometer: a dial with a needle
      img.FillCircle(x + 7, y + 8, 7, ink);
      img.FillCircle(x + 7, y + 8, 6, fill);
      img.FillRect(x, y + 10, 15, 5, kTransparent);
      img.FillRect(x + 1, y + 10, 13, 1, ink);
      for (int i = 0; i < 5; ++i) {
        // Five ticks run from the left end (i = 0, 180 degrees) to the right end (i = 4, 0
        // degrees) in steps of 45. The sine is subtracted because rows count downwards.
        const double a = M_PI * (1.0 - i / 4.0);
        img.Set(x + 7 + static_cast<int>(std::lround(5 * std::cos(a))), y + 8 - static_cast<int>(std::lround(5 * std::sin(a))), ink);
      }
      img.Line(x + 7, y + 9, x + 11, y + 4, kRed);
      // The hub is drawn last to cover the foot of the needle.
      img.FillRect(x + 6, y + 8, 3, 2, ink);
      break;
    }
    case 2:  // arrow pointing up
      img.FillPolygon({{x + 7, y}, {x + 14, y + 7}, {x + 10, y + 7}, {x + 10, y + 14}, {x + 4, y + 14}, {x + 4, y + 7}, {x, y + 7}}, ink);
      img.FillPolygon({{x + 7, y + 2}, {x + 11, y + 6}, {x + 9, y + 6}, {x + 9, y + 13}, {x + 5, y + 13}, {x + 5, y + 6}, {x + 3, y + 6}}, fill);
      break;
    case 3:  // arrow pointing right with speed lines
      img.FillPolygon({{x + 14, y + 7}, {x + 8, y + 1}, {x + 8, y + 4}, {x + 4, y + 4}, {x + 4, y + 10}, {x + 8, y + 10}, {x + 8, y + 13}}, ink);
      img.FillPolygon({{x + 12, y + 7}, {x + 9, y + 4}, {x + 9, y + 5}, {x + 5, y + 5}, {x + 5, y + 9}, {x + 9, y + 9}, {x + 9, y + 10}}, fill);
      img.FillRect(x, y + 4, 3, 1, ink);
      img.FillRect(x, y + 7, 3, 1, ink);
      img.FillRect(x, y + 10, 3, 1, ink);
      break;
    case 4:  // upright cylinder with its plunger
      img.FillRect(x + 6, y, 3, 5, ink);
      img.FillRect(x + 3, y + 4, 9, 1, ink);
      img.FillRect(x + 2, y + 5, 11, 10, ink);
      img.FillRect(x + 3, y + 6, 9, 8, fill);
      img.FillRect(x + 3, y + 8, 9, 1, ink);
      img.FillRect(x + 4, y + 10, 1, 3, Shade(fill, 0.7f));
      break;
    case 5:  // piston with its rod
      img.FillRect(x + 2, y, 11, 8, ink);
      img.FillRect(x + 3, y + 1, 9, 6, fill);
      img.FillRect(x + 3, y + 2, 9, 1, ink);
      img.FillRect(x + 3, y + 4, 9, 1, ink);
      img.FillRect(x + 6, y + 8, 3, 4, ink);
      img.FillCircle(x + 7, y + 12, 2, ink);
      img.Set(x + 7, y + 12, fill);
      break;
    case 6: {  // circular arrow
      // Leaves a gap on the right side of the ring. Steps of 4 degrees move less than half a pixel
      // at this radius, so the 2x2 dots join up. The arrowhead below covers the end at 40 degrees.
      for (int a = 40; a <= 330; a += 4) {
        const double r = a * M_PI / 180.0;
        const int px = x + 7 + static_cast<int>(std::lround(5.5 * std::cos(r)));
        const int py = y + 7 - static_cast<int>(std::lround(5.5 * std::sin(r)));
        img.FillRect(px - 1, py - 1, 2, 2, ink);
      }
      img.FillPolygon({{x + 10, y}, {x + 14, y + 5}, {x + 9, y + 6}}, ink);
      img.Set(x + 7, y + 7, ink);
      break;
    }
    default:
      break;
  }
}

// The figure is built on its own transparent pad, so the outline follows its silhouette and not
// what img already holds. Head and features have fixed pixel sizes and only their position follows
// w and h; the long hair spans 31 columns, so a narrower box cuts it off.
void Portrait(Image& img, int x, int y, int w, int h, Rgb hair, Rgb shirt, bool female) {
  const int cx = x + w / 2;
  Image p(w, h, kTransparent);
  const int lx = w / 2;
  // shoulders and shirt
  p.FillEllipse(lx, h + 6, w / 2 - 2, 20, shirt);
  p.FillRect(lx - 4, h - 18, 9, 6, kSkinDark);
  // hair behind the head
  if (female) {
    // Has to precede the face, which covers the middle of this hair.
    p.FillEllipse(lx, h / 2 - 3, 15, 14, hair);
    p.FillRect(lx - 15, h / 2 - 3, 7, 22, hair);
    p.FillRect(lx + 9, h / 2 - 3, 7, 22, hair);
  }
  p.FillEllipse(lx, h / 2 - 1, 12, 14, kSkin);
  p.FillEllipse(lx - 12, h / 2, 2, 4, kSkinDark);
  p.FillEllipse(lx + 12, h / 2, 2, 4, kSkinDark);
  // hair on top
  p.FillEllipse(lx, h / 2 - 12, 13, 7, hair);
  p.FillRect(lx - 12, h / 2 - 12, 5, 8, hair);
  // eyes, brows, mouth
  p.FillRect(lx - 6, h / 2 - 2, 3, 3, kInk);
  p.FillRect(lx + 4, h / 2 - 2, 3, 3, kInk);
  p.Set(lx - 5, h / 2 - 2, kWhite);
  p.Set(lx + 5, h / 2 - 2, kWhite);
  p.FillRect(lx - 7, h / 2 - 5, 4, 1, Shade(hair, 0.7f));
  p.FillRect(lx + 4, h / 2 - 5, 4, 1, Shade(hair, 0.7f));
  p.FillRect(lx - 3, h / 2 + 6, 7, 1, kRedDark);
  // The mouth's corners sit one row above its line, which makes a smile.
  p.Set(lx - 4, h / 2 + 5, kRedDark);
  p.Set(lx + 4, h / 2 + 5, kRedDark);
  p.FillRect(lx, h / 2 + 1, 1, 3, kSkinDark);
  p.Outline(kInk);
  img.Draw(p, cx - lx, y);
}

// Stripes are 12 pixels wide along a row. The vignette scales each distance by the picture's own
// size, so it looks alike at any format: the shade factor falls from 1.1 in the centre to about
// 0.65 in the corners.
void StripedBackground(Image& img, Rgb a, Rgb b) {
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const bool stripe = ((x + y) / 12) % 2 == 0;
      Rgb c = stripe ? a : b;
      const float dx = (x - img.width() / 2.0f) / img.width();
      const float dy = (y - img.height() / 2.0f) / img.height();
      c = Shade(c, 1.1f - 0.9f * (dx * dx + dy * dy));
      img.Set(x, y, c);
    }
  }
}

// One 8x8 cell for each character from 32 to 126, 95 cells in 760 pixels. The cell of a character
// starts at 8 * (c - 32), so 'A' (65) is at x = 264.
Image FontStrip() {
  // White glyphs with a dark shadow to their lower right, so that they read on light and dark.
  Image strip(760, 8, kMagenta);
  for (int c = 32; c <= 126; ++c) {
    const uint8_t* glyph = Glyph8x8(static_cast<unsigned char>(c));
    const int ox = 8 * (c - 32);
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        if (!(glyph[row] & (0x80 >> col))) continue;
        // Keeps the shadow inside its own cell; without the check, a stroke in column 7 would
        // leave ink in the next character's cell.
        if (col + 1 < 8 && row + 1 < 8) strip.Set(ox + col + 1, row + 1, kInk);
      }
    }
    // White goes on after the shadows, so it wins wherever a shadow falls on another stroke.
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        if (glyph[row] & (0x80 >> col)) strip.Set(ox + col, row, kWhite);
      }
    }
  }
  return strip;
}

// A sheet of four 16x16 cells, one hand in each; the teal left around the hands is a transparent
// key colour.
Image CursorImage() {
  Image img(32, 32, kTeal);
  PointingHand(img, 0, 0, true, false);   // pointing left
  PointingHand(img, 16, 0, false, true);  // pointing down
  PointingHand(img, 0, 16, true, true);   // pointing down, other hand
  PointingHand(img, 16, 16, false, false);  // pointing right: the menu cursor
  return img;
}

Image DialogBox() {
  Image img(320, 50, kTeal);
  // The inset of two leaves a teal margin on all four sides.
  Panel(img, 2, 2, 316, 46, kNavyDark, kGold);
  // corner studs
  for (int cx : {6, 313}) {
    // Each 3x3 stud is centred on a corner pixel of the panel's body and overlaps the dark inner
    // rim, so the studs must move if the panel does.
    for (int cy : {6, 43}) img.FillRect(cx - 1, cy - 1, 3, 3, kGoldDark);
  }
  return img;
}

}  // namespace brenvik_art
}  // namespace assets
