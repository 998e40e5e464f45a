// quarn's items: key, paper map and diamonds, the treasure glow, the twenty treasures with their
// small icons, the status icons and the heartbeat.
#include <cmath>
#include <string>

#include "assets/quarn/art_kit.h"
#include "assets/quarn/quarn_assets.h"

namespace assets {
namespace quarn {

namespace {

using namespace pal;
using Draw = void (*)(const Pen&);

// --- The key, the paper map and the diamonds (drawn in a 32 x 32 design space) ---

void Key(const Pen& p) {
  p.Ellipse(9, 16, 5, 5, kGold);
  p.Erase(9, 16, 2, 2);
  p.Rect(13, 15, 15, 3, kGold);
  p.Rect(22, 18, 2, 4, kGold);
  p.Rect(26, 18, 2, 5, kGold);
  // The shaft fills rows 15 to 17; repainting its first row light and its last row dark makes it
  // look round.
  p.Rect(13, 15, 15, 1, kGoldLight);
  p.Dot(7, 13, kGoldLight);
  p.Dot(8, 12, kGoldLight);
  p.Rect(14, 17, 14, 1, kGoldDark);
}

void PaperMap(const Pen& p) {
  p.Rect(6, 9, 20, 15, kPaper);
  p.Rect(4, 8, 3, 17, kPaperDark);   // rolled edges
  p.Rect(25, 8, 3, 17, kPaperDark);
  // Each roll is three columns wide, so one light column in the middle leaves a dark one on both
  // sides: 4 and 6 around 5, 25 and 27 around 26.
  p.Rect(5, 8, 1, 17, kPaper);
  p.Rect(26, 8, 1, 17, kPaper);
  // A path through a little maze, and the cross of the exit.
  p.Line(9, 12, 9, 20, kPaperDark);
  p.Line(9, 12, 15, 12, kPaperDark);
  p.Line(13, 16, 22, 16, kPaperDark);
  p.Line(18, 12, 18, 16, kPaperDark);
  p.Line(14, 20, 22, 20, kPaperDark);
  p.Line(11, 22, 11, 18, kRed);
  p.Line(11, 18, 16, 18, kRed);
  p.Line(20, 11, 23, 14, kRedDark);
  p.Line(23, 11, 20, 14, kRedDark);
}

// (cx, cy) is the middle of a box w wide and 0.9 w high. With w = 24 at (16, 16), h is 21.6: the
// stone spans x 4 to 28 and y 5.2 to 26.8, and its widest line lies h / 4 above the middle, at y
// 10.6.
void Gem(const Pen& p, float cx, float cy, float w, Rgb light, Rgb mid, Rgb dark) {
  const float h = w * 0.9f;
  p.Poly({{cx - w / 2, cy - h / 4}, {cx - w / 4, cy - h / 2}, {cx + w / 4, cy - h / 2}, {cx + w / 2, cy - h / 4},
          {cx, cy + h / 2}},
         mid);
  // The facets are laid over the mid-coloured body, so the order counts. This one darkens the
  // right half below the widest line.
  p.Poly({{cx, cy - h / 4}, {cx + w / 2, cy - h / 4}, {cx, cy + h / 2}}, dark);
  // The top facet narrows from w / 2 at the upper edge to w / 3 at the widest line, 12 to 8 for w
  // = 24, so the mid colour still shows on both sides of it.
  p.Poly({{cx - w / 4, cy - h / 2}, {cx + w / 4, cy - h / 2}, {cx + w / 6, cy - h / 4}, {cx - w / 6, cy - h / 4}}, light);
  // The edge lines come after the fills, which would otherwise cover them.
  p.Line(cx - w / 2, cy - h / 4, cx + w / 2, cy - h / 4, light);
  p.Line(cx - w / 4, cy - h / 4, cx, cy + h / 2, light);
}

void Diamond(const Pen& p) { Gem(p, 16, 16, 14, kCyanLight, kCyan, kCyanDark); }

// `size` is the length of each arm from the centre. With size 0 both lines shrink to the centre,
// where the white dot covers them, so `c` does not show.
void Sparkle(const Pen& p, float x, float y, int size, Rgb c) {
  p.Line(x - size, y, x + size, y, c);
  p.Line(x, y - size, x, y + size, c);
  p.Dot(x, y, kWhite);
}

void BigDiamond(const Pen& p) {
  Gem(p, 16, 16, 24, Rgb{252, 220, 248, 255}, Rgb{236, 112, 212, 255}, Rgb{150, 48, 150, 255});
}

// --- The twenty treasures, in the order of their ids ---

void GoldenCup(const Pen& p) {
  p.Ellipse(16, 11, 8, 7, kGold);
  p.Rect(8, 4, 17, 7, kGold);
  p.Ellipse(16, 4, 8, 2, kGoldDark);
  p.Rect(15, 17, 3, 7, kGoldDark);
  p.Ellipse(16, 26, 6, 2, kGold);
  p.Ellipse(6, 10, 3, 4, kGold);
  // The hole ends at x 7 and the bowl starts at x 8, so the handle is opened without biting into
  // the cup. The right handle mirrors this with 25 and 24.
  p.Erase(6, 10, 1, 2);
  p.Ellipse(26, 10, 3, 4, kGold);
  p.Erase(26, 10, 1, 2);
  p.Rect(11, 6, 2, 8, kGoldLight);
}

void SilverRing(const Pen& p) {
  p.Ellipse(16, 19, 9, 7, kSilver);
  p.Erase(16, 19, 6, 4);
  // This shading must follow the erase: the hole reaches down to row 23 and would take part of it
  // away.
  p.Rect(10, 22, 12, 2, kSilverDark);
  p.Ellipse(16, 10, 4, 4, kSilverDark);
  Gem(p, 16, 9, 8, Rgb{255, 180, 180, 255}, kRed, kRedDark);
}

void RubyCrown(const Pen& p) {
  p.Poly({{6, 26}, {6, 10}, {11, 17}, {16, 7}, {21, 17}, {26, 10}, {26, 26}}, kGold);
  p.Rect(6, 21, 21, 5, kGoldDark);
  p.Ellipse(16, 23, 2, 2, kRed);
  p.Ellipse(10, 23, 1, 1, kRed);
  p.Ellipse(22, 23, 1, 1, kRed);
  // This ruby and the two dots below sit on the tips of the outline, (16, 7), (6, 10) and (26,
  // 10); move them together with the polygon.
  p.Ellipse(16, 7, 2, 2, kRed);
  p.Dot(6, 10, kRed);
  p.Dot(26, 10, kRed);
  p.Rect(8, 18, 1, 3, kGoldLight);
}

void BronzeShield(const Pen& p) {
  p.Ellipse(16, 16, 12, 12, kBronze);
  // Radius 9 in the dark colour under radius 8 in the light one leaves a dark ring one unit wide.
  p.Ellipse(16, 16, 9, 9, kBronzeDark);
  p.Ellipse(16, 16, 8, 8, kBronze);
  p.Ellipse(16, 16, 3, 3, kGold);
  p.Dot(15, 15, kGoldLight);
  p.Line(8, 9, 11, 6, kGoldLight);
}

void AmberAmulet(const Pen& p) {
  p.Line(8, 4, 16, 16, kGold);
  p.Line(24, 4, 16, 16, kGold);
  // Drawn after the cords, because its top at y 13 hides the point (16, 16) where they meet.
  p.Ellipse(16, 21, 7, 8, kGoldDark);
  p.Ellipse(16, 21, 5, 6, Rgb{232, 132, 32, 255});
  p.Ellipse(15, 19, 2, 3, Rgb{252, 196, 96, 255});
  p.Dot(18, 24, Rgb{168, 80, 16, 255});
}

void JadeFigurine(const Pen& p) {
  p.Rect(9, 25, 14, 4, kGreenDark);
  p.Poly({{11, 25}, {13, 13}, {19, 13}, {21, 25}}, kGreen);
  p.Ellipse(16, 9, 5, 5, kGreen);
  p.Dot(14, 9, kGreenDark);
  p.Dot(18, 9, kGreenDark);
  p.Line(13, 17, 19, 17, kGreenDark);
  p.Rect(14, 14, 1, 9, kGreenLight);
  p.Dot(14, 6, kGreenLight);
}

void PearlNecklace(const Pen& p) {
  // A gold thread first; the pearls on it leave small gaps where it shows.
  for (int i = 0; i < 40; ++i) {
    const float a = 3.14159f * i / 40.0f;
    p.Dot(16 - 11 * std::cos(a), 8 + 13 * std::sin(a), kGoldDark);
  }
  // Nine pearls, since both ends of the half circle get one; i = 4 lies at the lowest point, (16,
  // 21).
  for (int i = 0; i <= 8; ++i) {
    const float a = 3.14159f * i / 8.0f;
    // The angle runs from 0 to pi, so x goes from 5 to 27, and adding the sine to y makes the
    // chain hang down.
    const float x = 16 - 11 * std::cos(a), y = 8 + 13 * std::sin(a);
    p.Ellipse(x, y, 1.5f, 1.5f, kLinen);
    p.Dot(x - 0.5f, y - 0.5f, kWhite);
  }
  p.Ellipse(16, 24, 3, 3, kLinen);
  p.Dot(15, 23, kWhite);
}

void EmeraldBrooch(const Pen& p) {
  p.Ellipse(16, 16, 11, 9, kGold);
  p.Ellipse(16, 16, 8, 6, kGoldDark);
  Gem(p, 16, 16, 12, kGreenLight, kGreen, kGreenDark);
  p.Dot(5, 16, kGoldLight);
  p.Dot(27, 16, kGoldLight);
}

void IvoryComb(const Pen& p) {
  p.Poly({{5, 16}, {9, 8}, {23, 8}, {27, 16}}, kHorn);
  p.Rect(5, 16, 23, 10, kHorn);
  // Seven gaps, at x 7, 10, 13 and so on to 25, cut the body of columns 5 to 27 into eight teeth
  // two units wide.
  for (int x = 7; x <= 25; x += 3) p.Erase(x, 22.5f, 0, 3);
  p.Line(8, 15, 24, 15, kHornDark);
  p.Dot(16, 11, kGold);
}

void SapphireSceptre(const Pen& p) {
  p.Line(8, 28, 20, 10, kGold);
  p.Line(9, 28, 21, 10, kGoldDark);
  p.Ellipse(8, 28, 2, 2, kGold);
  p.Ellipse(22, 8, 5, 5, kBlue);
  p.Ellipse(21, 7, 2, 2, kBlueLight);
  p.Dot(24, 10, kBlueDark);
  p.Rect(15, 16, 4, 2, kGold);
}

void GoldenLyre(const Pen& p) {
  p.Rect(9, 24, 15, 4, kGoldDark);
  p.Poly({{9, 24}, {6, 12}, {7, 5}, {10, 5}, {9, 12}, {12, 24}}, kGold);
  p.Poly({{23, 24}, {26, 12}, {25, 5}, {22, 5}, {23, 12}, {20, 24}}, kGold);
  p.Rect(7, 7, 19, 2, kGoldDark);
  // The strings run from row 9 to row 23, exactly between the crossbar on rows 7 and 8 and the
  // base that starts at row 24.
  for (int x = 12; x <= 20; x += 2) p.Line(x, 9, x, 23, kLinen);
}

void SilverDagger(const Pen& p) {
  p.Poly({{14, 4}, {18, 4}, {18, 19}, {16, 22}, {14, 19}}, kSilver);
  p.Rect(17, 4, 1, 16, kSilverDark);
  p.Rect(15, 5, 1, 14, kSilverLight);
  // The blade tapers on down to row 22; the guard and the grip cover that end, so they have to be
  // drawn after it.
  p.Rect(10, 20, 12, 2, kGold);
  p.Rect(15, 22, 3, 6, kLeather);
  p.Ellipse(16, 29, 2, 1, kGold);
  p.Poly({{14, 4}, {16, 0}, {18, 4}}, kSilver);
}

void BronzeHelmet(const Pen& p) {
  p.Poly({{8, 12}, {9, 6}, {16, 2}, {23, 6}, {24, 12}, {24, 28}, {19, 28}, {18, 20}, {14, 20}, {13, 28}, {8, 28}},
         kBronze);
  p.Rect(10, 14, 5, 2, kInk);
  p.Rect(17, 14, 5, 2, kInk);
  // The nose guard ends at row 22 and so hangs into the opening between the cheek pieces, whose
  // upper edge is at row 20.
  p.Rect(15, 14, 2, 9, kBronzeDark);
  p.Line(10, 7, 14, 4, kGoldLight);
  p.Rect(21, 8, 2, 19, kBronzeDark);
}

void CrystalVase(const Pen& p) {
  p.Ellipse(16, 18, 8, 9, kCyan);
  p.Rect(13, 4, 7, 8, kCyan);
  p.Ellipse(16, 4, 5, 2, kCyanDark);
  p.Rect(12, 26, 9, 3, kCyanDark);
  p.Rect(11, 10, 2, 12, kCyanLight);
  p.Rect(15, 5, 1, 5, kCyanLight);
  p.Dot(21, 22, kCyanDark);
}

void AncientCoin(const Pen& p) {
  p.Ellipse(16, 16, 11, 11, kGoldDark);
  // One unit up and left of the dark disc and one smaller, so both start at 5 on the left and top,
  // and a dark rim remains only at the lower right.
  p.Ellipse(15, 15, 10, 10, kGold);
  p.Ellipse(15, 15, 7, 7, kGoldDark);
  p.Ellipse(15, 15, 6, 6, kGold);
  // An owl on the face of the coin.
  p.Ellipse(15, 16, 3, 4, kGoldDark);
  p.Dot(14, 14, kGoldLight);
  p.Dot(16, 14, kGoldLight);
  p.Line(8, 9, 11, 6, kGoldLight);
}

void ObsidianMirror(const Pen& p) {
  p.Rect(14, 22, 4, 8, kGoldDark);
  p.Ellipse(16, 13, 10, 11, kGold);
  p.Ellipse(16, 13, 8, 9, Rgb{44, 28, 60, 255});
  p.Line(11, 8, 14, 5, Rgb{156, 132, 196, 255});
  p.Line(11, 11, 17, 5, Rgb{96, 76, 132, 255});
}

void CoralBracelet(const Pen& p) {
  for (int i = 0; i < 14; ++i) {
    // A full turn in 14 steps. The loop stops before i = 14, which would put a second bead on top
    // of the first.
    const float a = 6.2832f * i / 14.0f;
    const float x = 16 + 11 * std::cos(a), y = 18 + 7 * std::sin(a);
    p.Ellipse(x, y, 2, 2, Rgb{236, 104, 92, 255});
    p.Dot(x - 0.5f, y - 0.5f, Rgb{252, 176, 160, 255});
  }
}

void GildedSandal(const Pen& p) {
  p.Poly({{5, 26}, {7, 22}, {24, 20}, {28, 22}, {27, 26}}, kGoldDark);
  p.Poly({{7, 22}, {9, 14}, {14, 12}, {20, 20}}, kGold);
  p.Line(9, 14, 22, 21, kLeather);
  p.Line(12, 13, 12, 22, kLeather);
  p.Line(9, 6, 10, 14, kGold);  // the ankle straps
  p.Line(14, 6, 14, 12, kGold);
  p.Ellipse(11, 6, 3, 1, kGold);
  p.Line(7, 24, 25, 23, kGoldLight);
}

void OliveWreath(const Pen& p) {
  for (int i = 0; i < 16; ++i) {
    const float a = 6.2832f * i / 16.0f;
    const float x = 16 + 10 * std::cos(a), y = 16 + 10 * std::sin(a);
    // The shift of 1.5 goes along the circle, not outwards: for i = 0 the point (26, 16) becomes
    // (26, 14.5). Odd and even leaves alternate between two greens.
    p.Ellipse(x + 1.5f * std::sin(a), y - 1.5f * std::cos(a), 2, 1.5f, i % 2 ? kGreen : Rgb{100, 140, 60, 255});
  }
  p.Dot(8, 11, Rgb{72, 40, 88, 255});
  p.Dot(24, 21, Rgb{72, 40, 88, 255});
  p.Dot(19, 6, Rgb{72, 40, 88, 255});
  p.Rect(14, 26, 5, 2, kRed);  // the ribbon
}

void DoubleAxe(const Pen& p) {
  p.Rect(15, 3, 3, 26, kLeather);
  p.Poly({{17, 8}, {27, 3}, {29, 12}, {27, 20}, {17, 15}}, kBronze);
  // The mirror image of the right blade about x = 16, each x becoming 32 - x: 27 gives 5 and 29
  // gives 3.
  p.Poly({{15, 8}, {5, 3}, {3, 12}, {5, 20}, {15, 15}}, kBronze);
  p.Line(27, 4, 28, 19, kGoldLight);
  p.Line(5, 4, 4, 19, kBronzeDark);
  p.Ellipse(16, 3, 2, 2, kBronzeDark);
}

// The index is the treasure's cell in both treasure sheets, and its name in the language packs is
// text 24 + index: ObsidianMirror is 15, its name 39. Keep exactly twenty entries; a shorter list
// would leave null pointers that Picture would call.
const Draw kTreasures[20] = {GoldenCup,     SilverRing,      RubyCrown,      BronzeShield, AmberAmulet,
                             JadeFigurine,  PearlNecklace,   EmeraldBrooch,  IvoryComb,    SapphireSceptre,
                             GoldenLyre,    SilverDagger,    BronzeHelmet,   CrystalVase,  AncientCoin,
                             ObsidianMirror, CoralBracelet,  GildedSandal,   OliveWreath,  DoubleAxe};

// One outlined picture of `draw` at size x size pixels; `lift` raises it inside a taller piece.
Image Picture(Draw draw, int size, int pieceHeight, int lift) {
  Image fig(size, pieceHeight);
  // Scales the 32-unit design to `size` pixels, 0.5 for the 16-pixel icons, and sets the picture
  // at the bottom of the piece, `lift` pixels up.
  Pen pen{fig, size / 32.0f, 0, pieceHeight - size - lift};
  draw(pen);
  // Outlining comes after scaling, so a small icon gets its outline at its own size, not a
  // shrunken one.
  fig.Outline(kInk);
  return fig;
}

Image Objects() {
  constexpr int kW = 32, kH = 30;
  const Draw draws[4] = {Key, PaperMap, Diamond, BigDiamond};
  Image sheet(kW * 4, kH);
  // The lift of -2 cancels the piece being two rows shorter than the design: 30 - 32 + 2 = 0.
  // Pictures start at the top and design rows 30 and 31 are cut off.
  for (int i = 0; i < 4; ++i) sheet.Draw(Picture(draws[i], kW, kH, -2), kW * i, 0);
  // A glint on each gem.
  Pen big{sheet, 1.0f, 3 * kW, -2};
  // The glints go straight onto the sheet, after Picture has outlined the gems, so they get no
  // dark border.
  Sparkle(big, 9, 9, 2, kWhite);
  Pen small{sheet, 1.0f, 2 * kW, -2};
  Sparkle(small, 12, 10, 1, kWhite);
  return sheet;
}

// The glow over a lying treasure: twinkling stars around it, over the floor and the treasure.
Image Glow() {
  constexpr int kW = 32, kH = 48;
  // Position within one frame and arm length for Sparkle.
  struct Star {
    int x, y, size;
  };
  // One row per frame. The frames share one sheet, so keep x - size and x + size within 0 to 31,
  // or the arms reach into the neighbouring frame.
  const Star stars[3][4] = {
      {{5, 20, 2}, {26, 14, 1}, {22, 34, 1}, {12, 9, 0}},
      {{9, 12, 1}, {27, 24, 2}, {6, 33, 0}, {19, 6, 1}},
      {{4, 27, 1}, {16, 5, 2}, {25, 32, 1}, {24, 12, 0}},
  };
  Image sheet(kW * 3, kH);
  for (int f = 0; f < 3; ++f) {
    Pen pen{sheet, 1.0f, kW * f, 0};
    for (const Star& s : stars[f]) Sparkle(pen, s.x, s.y, s.size, s.size == 2 ? kGoldLight : kGold);
    // Motes rising from the floor, a little higher each frame.
    for (int k = 0; k < 3; ++k) pen.Dot(8 + 8 * k, 38 - 4 * f - 3 * k, kGoldLight);
  }
  return sheet;
}

Image TreasureSheet(int size) {
  Image sheet(size * 5, size * 4);
  // Five to a row: k = 7 goes to column 2, row 1, which is (64, 32) on the large sheet and (32,
  // 16) on the small one.
  for (int k = 0; k < 20; ++k) sheet.Draw(Picture(kTreasures[k], size, size, 0), size * (k % 5), size * (k / 5));
  return sheet;
}

// 0 key lying, 1 key carried, 2 map not carried, 3 map carried, 4 treasure lying, 5 taken.
Image StatusIcons() {
  Image sheet(16 * 6, 16);
  const Draw draws[3] = {Key, PaperMap, GoldenCup};
  for (int i = 0; i < 3; ++i) {
    const Image icon = Picture(draws[i], 16, 16, 0);
    // Each picture fills two cells, grey first and then coloured: the map, i = 1, lands at x 32
    // and x 48.
    sheet.Draw(Greyed(icon), 32 * i, 0);
    sheet.Draw(icon, 32 * i + 16, 0);
  }
  return sheet;
}

// Heartbeat: 0 at the beat, largest; 2 at rest.
Image Hearts() {
  Image sheet(16 * 3, 16);
  // 7 is the largest whole size that fits: the point of the heart is at row 8 + 7 = 15, the last
  // one of the cell.
  const float sizes[3] = {7.0f, 6.0f, 5.0f};
  for (int f = 0; f < 3; ++f) {
    Image fig(16, 16);
    const float s = sizes[f];
    const float cx = 8, cy = 8;
    fig.FillEllipse(static_cast<int>(cx - s / 2), static_cast<int>(cy - s / 3), static_cast<int>(s / 2),
                    static_cast<int>(s / 2), kRed);
    fig.FillEllipse(static_cast<int>(cx + s / 2) - 1, static_cast<int>(cy - s / 3), static_cast<int>(s / 2),
                    static_cast<int>(s / 2), kRed);
    // The -1 on the right makes up for the even cell width: for size 7 the top edge runs from
    // column 1 to 14, and the point is the column pair 7 and 8.
    fig.FillPolygon({{static_cast<int>(cx - s), static_cast<int>(cy - s / 4)},
                     {static_cast<int>(cx + s) - 1, static_cast<int>(cy - s / 4)},
                     {static_cast<int>(cx) - 1, static_cast<int>(cy + s)},
                     {static_cast<int>(cx), static_cast<int>(cy + s)}},
                    kRed);
    fig.Set(static_cast<int>(cx - s / 2) - 1, static_cast<int>(cy - s / 3) - 1, Rgb{255, 160, 150, 255});
    fig.Set(static_cast<int>(cx - s / 2), static_cast<int>(cy - s / 3) - 1, Rgb{255, 160, 150, 255});
    fig.Outline(kInk);
    sheet.Draw(fig, 16 * f, 0);
  }
  return sheet;
}

}  // namespace

// Each later call stands before `&& ok`, so one failed sheet does not keep the others from being
// written, yet the result is still false.
bool WriteItems(const std::string& mediaDir) {
  bool ok = WriteSheet(mediaDir + "/objects.bmp", Objects(), 128, 30, kMagenta);
  ok = WriteSheet(mediaDir + "/bright.bmp", Glow(), 96, 48, kMagenta) && ok;
  // The sizes repeat what the builders produce, here 5 * 32 by 4 * 32; change both together.
  ok = WriteSheet(mediaDir + "/treasures.bmp", TreasureSheet(32), 160, 128, kMagenta) && ok;
  ok = WriteSheet(mediaDir + "/treasures_icon.bmp", TreasureSheet(16), 80, 64, kMagenta) && ok;
  ok = WriteSheet(mediaDir + "/icons.bmp", StatusIcons(), 96, 16, kMagenta) && ok;
  ok = WriteSheet(mediaDir + "/heart.bmp", Hearts(), 48, 16, kMagenta) && ok;
  return ok;
}

}  // namespace quarn
}  // namespace assets
