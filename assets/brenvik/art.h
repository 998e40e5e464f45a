// brenvik's picture kit: the game's palette and the shapes its pictures share (panels, frames,
// isometric blocks, card packs, pointing hands, category icons, cars).
#pragma once

#include <string>
#include <vector>

#include "assets/common/image.h"

namespace assets {
namespace brenvik_art {

// Colour keys the game makes transparent.
constexpr Rgb kTeal{71, 108, 108};
constexpr Rgb kMagenta{255, 0, 255};

// The game's palette.
constexpr Rgb kInk{20, 18, 28};
constexpr Rgb kWhite{248, 248, 240};
constexpr Rgb kNavyDark{22, 28, 58};
constexpr Rgb kNavy{40, 56, 108};
constexpr Rgb kNavyLight{92, 118, 188};
constexpr Rgb kSky{120, 170, 230};
constexpr Rgb kGold{244, 196, 64};
constexpr Rgb kGoldDark{170, 118, 30};
constexpr Rgb kRed{196, 44, 44};
constexpr Rgb kRedDark{120, 20, 28};
constexpr Rgb kBrown{132, 80, 44};
constexpr Rgb kBrownDark{78, 44, 22};
constexpr Rgb kBrownLight{184, 128, 76};
constexpr Rgb kGreen{67, 152, 87};
constexpr Rgb kGreenDark{36, 96, 52};
constexpr Rgb kGreenLight{120, 196, 100};
constexpr Rgb kSand{222, 196, 140};
constexpr Rgb kSandDark{176, 146, 96};
constexpr Rgb kWater{56, 120, 200};
constexpr Rgb kWaterLight{120, 180, 236};
constexpr Rgb kGrey{128, 128, 136};
constexpr Rgb kGreyLight{196, 196, 204};
constexpr Rgb kGreyDark{70, 70, 80};
constexpr Rgb kSkin{240, 196, 150};
constexpr Rgb kSkinDark{196, 140, 100};

// Framed panel: dark body, light rim, darker inner rim.
void Panel(Image& img, int x, int y, int w, int h, Rgb body = kNavyDark, Rgb rim = kNavyLight);
// Text with a one-pixel dark shadow.
void ShadowText(Image& img, int x, int y, const std::string& text, Rgb c, int scale = 1, Rgb shadow = kInk);
// Text centred on cx.
void CentredText(Image& img, int cx, int y, const std::string& text, Rgb c, int scale = 1);
// A card pack seen from the front: red back with a gold band, drawn at (x, y) in w x h.
void CardPack(Image& img, int x, int y, int w, int h, Rgb colour);
// The pointing hand, 16x16, pointing right; drawn onto img at (x, y).
void PointingHand(Image& img, int x, int y, bool mirrored, bool down);
// Category icon 1..6 (speedometer, up arrow, speed arrow, cylinder and plunger, piston,
// circular arrow), about 14x14, at (x, y).
void CategoryIcon(Image& img, int category, int x, int y, Rgb ink, Rgb fill);
// A face portrait (head and shoulders) in a box of w x h.
void Portrait(Image& img, int x, int y, int w, int h, Rgb hair, Rgb shirt, bool female);
// Background of the menus: diagonal stripes in two navy tones with a vignette.
void StripedBackground(Image& img, Rgb a, Rgb b);

// The 32 card pictures and the pictures that the duels and the shell share.
Image CarPicture(int cardIndex);
Image FontStrip();
Image CursorImage();
Image DialogBox();

}  // namespace brenvik_art
}  // namespace assets
