// quarn's walkers: Theseus and the Minotaur, four directions of a standing frame and a
// four-frame walk cycle each, on 32 x 48 pieces whose feet stand on the floor tile's centre.
#include <cmath>
#include <functional>
#include <string>

#include "assets/quarn/art_kit.h"
#include "assets/quarn/quarn_assets.h"

namespace assets {
namespace quarn {

namespace {

constexpr int kW = 32, kH = 48;
constexpr int kDirections = 4, kFrames = 5;
constexpr int kFootY = 42;  // the tile's centre is row 40 of the piece

// A pose of the walk: how far the near foot and the near hand are ahead, and the body's lift.
struct Pose {
  int foot;  // near foot ahead (+) or behind (-); the far foot mirrors it
  int hand;  // near hand ahead (+) or behind (-)
  int lift;  // body raised while the legs pass each other
};
// Frame 0 stands; 1 and 3 are the contact frames where the step sounds play.
const Pose kPoses[kFrames] = {{0, 0, 0}, {3, -2, 0}, {0, 0, 1}, {-3, 2, 0}, {0, 0, 1}};

// A leg from the hip to the ground; `ahead` moves the foot along the walking direction, which
// on screen goes right and (facing the viewer) a little down, or (facing away) a little up.
void Leg(Image& img, int hipX, int hipY, int ahead, bool back, int width, Rgb c, Rgb foot) {
  const int footX = hipX + ahead;
  const int footY = kFootY + (back ? -ahead / 3 : ahead / 3);
  for (int i = 0; i < width; ++i) img.Line(hipX + i, hipY, footX + i, footY - 2, c);
  img.FillRect(footX - (back ? 0 : 0), footY - 1, width + 1, 2, foot);
}

void Arm(Image& img, int sx, int sy, int hand, int len, int width, Rgb c) {
  for (int i = 0; i < width; ++i) img.Line(sx + i, sy, sx + i + hand, sy + len, c);
}

// Theseus facing right: towards the viewer (down-right) or away (up-right).
Image Theseus(bool back, const Pose& p) {
  using namespace pal;
  Image img(kW, kH);
  const int b = -p.lift;  // body offset
  // Far arm and far leg first, in darker tones.
  Arm(img, 11, 21 + b, -p.hand, 8, 2, kSkinDark);
  Leg(img, 13, 31 + b, -p.foot, back, 3, kSkinDark, kLeatherDark);
  Leg(img, 17, 31 + b, p.foot, back, 3, kSkin, kLeather);
  // Sandal straps.
  img.Set(17 + p.foot, 38, kLeather);
  img.Set(19 + p.foot, 37, kLeather);
  if (!back) {
    // The cape hangs behind the back, which is on the left.
    img.FillPolygon({{10, 19 + b}, {13, 19 + b}, {12, 33 + b}, {8, 34 + b}}, kRed);
  }
  // The tunic: lighter on the lit left, a red hem and a leather belt.
  img.FillPolygon({{11, 20 + b}, {21, 20 + b}, {23, 32 + b}, {9, 32 + b}}, kLinen);
  img.FillPolygon({{17, 20 + b}, {21, 20 + b}, {23, 32 + b}, {18, 32 + b}}, kLinenDark);
  img.FillRect(9, 31 + b, 15, 2, kRed);
  img.FillRect(10, 26 + b, 13, 1, kLeather);
  if (back) {
    // Seen from behind the cape covers the back down to the knees.
    img.FillPolygon({{10, 20 + b}, {22, 20 + b}, {24, 35 + b}, {8, 35 + b}}, kRed);
    img.FillPolygon({{17, 20 + b}, {22, 20 + b}, {24, 35 + b}, {19, 35 + b}}, kRedDark);
    img.Line(13, 23 + b, 12, 34 + b, kRedDark);
    img.FillRect(11, 20 + b, 11, 1, kGold);  // the clasp's chain across the shoulders
  }
  // Near arm with a short bronze sword.
  Arm(img, 21, 21 + b, p.hand, 8, 2, kSkin);
  const int hx = 22 + p.hand, hy = 29 + b;
  if (!back) {
    img.Line(hx + 1, hy + 1, hx + 4, hy + 6, kSilver);
    img.Line(hx + 2, hy + 1, hx + 5, hy + 6, kSilverDark);
    img.Line(hx - 1, hy + 1, hx + 2, hy, kGoldDark);  // hilt guard
  }
  // Head with a crested bronze helmet.
  img.FillEllipse(16, 14 + b, 5, 5, kSkin);
  img.FillRect(14, 18 + b, 4, 3, kSkin);  // neck
  if (back) {
    img.FillEllipse(16, 13 + b, 5, 5, kBronze);
    img.FillRect(12, 15 + b, 9, 3, kBronzeDark);
    img.FillRect(13, 18 + b, 6, 1, kBronzeDark);
  } else {
    img.FillEllipse(15, 12 + b, 5, 4, kBronze);
    img.FillRect(11, 12 + b, 4, 6, kBronze);      // neck guard at the back of the head
    img.FillRect(18, 13 + b, 2, 4, kBronzeDark);  // cheek guard
    img.Set(19, 14 + b, kInk);                     // eye
    img.Set(21, 16 + b, kSkinDark);                // nose
    img.Set(19, 18 + b, kSkinDark);                // mouth
    img.Set(13, 10 + b, kGoldLight);               // glint
    img.Set(14, 9 + b, kGoldLight);
  }
  // The crest: red horsehair from the brow over to the nape.
  img.FillPolygon({{9, 12 + b}, {11, 7 + b}, {16, 4 + b}, {21, 6 + b}, {21, 9 + b}, {16, 7 + b}, {12, 10 + b}}, kRed);
  img.Line(12, 8 + b, 16, 5 + b, Shade(kRed, 1.25f));
  return img;
}

// The Minotaur facing right: a bull's head on a broad, furred body.
Image Minotaur(bool back, const Pose& p) {
  using namespace pal;
  Image img(kW, kH);
  const int b = -p.lift;
  Arm(img, 8, 19 + b, -p.hand, 10, 3, kFurDark);
  Leg(img, 11, 31 + b, -p.foot, back, 4, kFurDark, kInk);
  Leg(img, 17, 31 + b, p.foot, back, 4, kFur, kShadow);
  if (back) {
    // A tufted tail hangs behind.
    img.Line(16, 30 + b, 14, 37 + b, kFurDark);
    img.FillRect(13, 37 + b, 2, 2, kInk);
  }
  // Torso: broad shoulders, a lighter chest towards the viewer.
  img.FillPolygon({{8, 17 + b}, {24, 17 + b}, {22, 30 + b}, {10, 30 + b}}, kFur);
  if (back) {
    img.Line(16, 19 + b, 16, 28 + b, kFurDark);  // spine
    img.FillPolygon({{18, 17 + b}, {24, 17 + b}, {22, 30 + b}, {19, 30 + b}}, kFurDark);
  } else {
    img.FillEllipse(17, 21 + b, 4, 3, kFurLight);
    img.FillRect(14, 25 + b, 6, 3, kFurLight);
  }
  // A leather kilt with bronze studs.
  img.FillPolygon({{10, 28 + b}, {22, 28 + b}, {24, 34 + b}, {9, 34 + b}}, kRedDark);
  img.FillRect(10, 28 + b, 13, 1, kLeatherDark);
  for (int x = 11; x <= 21; x += 3) img.Set(x, 32 + b, kBronze);
  // Near arm, a heavy fist.
  Arm(img, 21, 19 + b, p.hand, 10, 3, kFurLight);
  img.FillRect(21 + p.hand / 2, 23 + b, 4, 2, kBronze);  // arm ring
  img.FillRect(21 + p.hand, 29 + b, 4, 3, kFurDark);
  // Head: horns first, then the skull, the muzzle and a gold ring in the nose.
  img.FillPolygon({{11, 10 + b}, {7, 7 + b}, {5, 2 + b}, {7, 3 + b}, {10, 6 + b}, {13, 8 + b}}, kHorn);
  img.FillPolygon({{20, 8 + b}, {24, 6 + b}, {26, 2 + b}, {27, 4 + b}, {25, 8 + b}, {21, 11 + b}}, kHorn);
  img.Set(5, 2 + b, kHornDark);
  img.Set(26, 2 + b, kHornDark);
  img.Line(8, 7 + b, 10, 8 + b, kHornDark);
  if (back) {
    img.FillEllipse(16, 11 + b, 6, 6, kFurDark);
    img.FillEllipse(15, 9 + b, 3, 3, kFur);
    img.FillRect(13, 16 + b, 7, 2, kFurDark);  // the thick neck
    img.Set(9, 10 + b, kFur);                   // ears
    img.Set(23, 10 + b, kFur);
  } else {
    img.FillEllipse(15, 11 + b, 5, 6, kFurDark);
    img.Line(11, 17 + b, 17, 18 + b, kInk);             // jaw line against the chest
    img.FillEllipse(20, 15 + b, 4, 3, kHornDark);  // muzzle
    img.Set(22, 14 + b, kInk);                      // nostril
    img.Set(23, 15 + b, kInk);
    img.Set(18, 10 + b, kRed);  // eye
    img.Set(19, 10 + b, Rgb{255, 96, 64, 255});
    img.Line(16, 8 + b, 19, 9 + b, kInk);            // brow
    img.Set(10, 11 + b, kFurLight);                 // ear
    img.Set(9, 12 + b, kFurLight);
    img.FillRect(21, 17 + b, 2, 2, kGold);          // nose ring
    img.Set(21, 17 + b, kGoldLight);
  }
  return img;
}

// Directions: 0 down-left (towards the viewer), 1 up-left, 2 up-right, 3 down-right.
Image Piece(const std::function<Image(bool, const Pose&)>& draw, int d, int f) {
  const bool back = d == 1 || d == 2;
  const bool mirror = d == 0 || d == 1;
  Image figure = draw(back, kPoses[f]);
  figure.Outline(pal::kInk);
  if (mirror) figure = Mirrored(figure);
  DitherEllipse(figure, mirror ? 15 : 16, kFootY + 1, 7, 2, pal::kShadow);
  return figure;
}

Image WalkerSheet(const std::function<Image(bool, const Pose&)>& draw) {
  Image sheet(kW * kFrames, kH * kDirections);
  for (int d = 0; d < kDirections; ++d)
    for (int f = 0; f < kFrames; ++f) sheet.Draw(Piece(draw, d, f), kW * f, kH * d);
  return sheet;
}

}  // namespace

Image WalkerPiece(bool minotaur, int direction, int frame) {
  if (minotaur) return Piece(Minotaur, direction, frame);
  return Piece(Theseus, direction, frame);
}

bool WriteWalkers(const std::string& mediaDir) {
  bool ok = WriteSheet(mediaDir + "/teseo.bmp", WalkerSheet(Theseus), kW * kFrames, kH * kDirections, kMagenta);
  ok = WriteSheet(mediaDir + "/minotauro.bmp", WalkerSheet(Minotaur), kW * kFrames, kH * kDirections, kMagenta) && ok;
  return ok;
}

}  // namespace quarn
}  // namespace assets
