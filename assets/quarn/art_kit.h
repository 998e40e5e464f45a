// Shared kit of quarn's pictures: the one palette, a scalable pen and the checked sheet writer.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "assets/common/image.h"

namespace assets {
namespace quarn {

// One palette for every picture of the game, so walkers, items and frames belong together.
namespace pal {
constexpr Rgb kInk{24, 18, 28, 255};  // outline of every figure
constexpr Rgb kShadow{40, 32, 44, 255};
constexpr Rgb kSkin{232, 172, 124, 255};
constexpr Rgb kSkinDark{188, 120, 84, 255};
constexpr Rgb kLinen{236, 232, 216, 255};
constexpr Rgb kLinenDark{184, 176, 160, 255};
constexpr Rgb kRed{196, 40, 36, 255};
constexpr Rgb kRedDark{132, 24, 28, 255};
constexpr Rgb kGold{244, 196, 48, 255};
constexpr Rgb kGoldLight{255, 236, 140, 255};
constexpr Rgb kGoldDark{176, 116, 24, 255};
constexpr Rgb kBronze{200, 132, 60, 255};
constexpr Rgb kBronzeDark{140, 84, 36, 255};
constexpr Rgb kSilver{200, 208, 220, 255};
constexpr Rgb kSilverLight{240, 244, 244, 255};
constexpr Rgb kSilverDark{120, 128, 148, 255};
constexpr Rgb kLeather{124, 76, 40, 255};
constexpr Rgb kLeatherDark{84, 48, 28, 255};
constexpr Rgb kFur{128, 80, 48, 255};
constexpr Rgb kFurLight{164, 112, 68, 255};
constexpr Rgb kFurDark{88, 52, 32, 255};
constexpr Rgb kHorn{236, 224, 188, 255};
constexpr Rgb kHornDark{168, 152, 120, 255};
constexpr Rgb kBlue{56, 96, 196, 255};
constexpr Rgb kBlueLight{120, 168, 240, 255};
constexpr Rgb kBlueDark{32, 48, 120, 255};
constexpr Rgb kGreen{64, 164, 80, 255};
constexpr Rgb kGreenLight{140, 216, 120, 255};
constexpr Rgb kGreenDark{32, 96, 48, 255};
constexpr Rgb kCyan{120, 220, 240, 255};
constexpr Rgb kCyanLight{216, 248, 252, 255};
constexpr Rgb kCyanDark{40, 140, 184, 255};
constexpr Rgb kPaper{232, 212, 160, 255};
constexpr Rgb kPaperDark{188, 160, 104, 255};
constexpr Rgb kStone{64, 60, 84, 255};
constexpr Rgb kStoneDark{36, 34, 52, 255};
constexpr Rgb kStoneLight{96, 92, 120, 255};
constexpr Rgb kWhite{246, 246, 246, 255};
}  // namespace pal

constexpr Rgb kMagenta{255, 0, 255, 255};
constexpr Rgb kWhiteKey{255, 255, 255, 255};

// Draws in a 32-unit design space scaled by `scale` and shifted by (ox, oy), so one drawing
// gives both a 32 x 32 picture and its 16 x 16 icon.
struct Pen {
  Image& img;
  float scale = 1.0f;
  int ox = 0, oy = 0;

  int X(float x) const;
  int Y(float y) const;
  int L(float len) const;  // a length, at least 1 pixel when len > 0
  void Rect(float x, float y, float w, float h, Rgb c) const;
  void Ellipse(float cx, float cy, float rx, float ry, Rgb c) const;
  void Line(float x0, float y0, float x1, float y1, Rgb c) const;
  void Poly(const std::vector<std::pair<float, float>>& pts, Rgb c) const;
  void Dot(float x, float y, Rgb c) const;
  // Clears an ellipse back to transparent (holes of rings and handles).
  void Erase(float cx, float cy, float rx, float ry) const;
};

// Pieces shared between sheets: a walker's piece (direction 0..3, frame 0..4) and the unflattened
// 576 x 48 sheet of wall set `set` (1-based), both with transparent background.
Image WalkerPiece(bool minotaur, int direction, int frame);
Image WallSheet(int set);
int WallSetCount();

// A copy mirrored left to right (a walker facing the other way).
Image Mirrored(const Image& src);
// A checkered shadow on the floor: every other pixel, so the floor shows through.
void DitherEllipse(Image& img, int cx, int cy, int rx, int ry, Rgb c);
// A dimmed grey copy: a thing not yet found.
Image Greyed(const Image& src);

// Writes a 24-bit BMP after checking that it is exactly width x height and that no drawn pixel
// turns into the colour key once the game converts it to 16 bits per pixel. Transparent pixels
// become the key. Prints the fault and returns false otherwise.
bool WriteSheet(const std::string& path, Image sheet, int width, int height, Rgb key);

}  // namespace quarn
}  // namespace assets
