// The shell's pictures: world platform, menu and option backgrounds, rules categories page,
// talk and dialog boxes, splash, title, world map, notice board, deck and portraits.
#include <cmath>
#include <string>

#include "assets/brenvik/art.h"
#include "assets/brenvik/pictures.h"
#include "brenvik/menu_layout.h"

namespace assets {
namespace brenvik_art {
namespace {

// The player's look, shared by the sprite and the portraits.
constexpr Rgb kPlayerHair = kBrownDark;
constexpr Rgb kPlayerShirt = kRed;
// PortraitImage's face of the woman in green, the person standing behind the shop counter.
constexpr int kShopkeeperFace = 1;

void FramePanel(Image& img, const brenvik::layout::Frame& f, Rgb body, Rgb rim) {
  Panel(img, f.x, f.y, f.w, f.h, body, rim);
}

void MenuLayout(Image& img, Rgb body, Rgb rim) {
  FramePanel(img, brenvik::layout::kMenuTextFrame, body, rim);
  FramePanel(img, brenvik::layout::kMenuItemFrame, body, rim);
  FramePanel(img, brenvik::layout::kMenuCornerFrame, body, rim);
}

// A small rally car in side view, used on the title and splash screens.
void LittleCar(Image& img, int x, int y, Rgb body, int scale) {
  Image car(60, 26, kTransparent);
  car.FillPolygon({{2, 12}, {14, 11}, {22, 3}, {40, 3}, {48, 11}, {58, 13}, {58, 20}, {2, 20}}, body);
  car.FillPolygon({{24, 5}, {31, 5}, {31, 11}, {18, 11}}, kSky);
  car.FillPolygon({{33, 5}, {39, 5}, {45, 11}, {33, 11}}, kSky);
  car.FillRect(3, 15, 55, 2, kWhite);
  car.FillRect(26, 13, 8, 6, kWhite);
  car.FillCircle(14, 20, 5, kInk);
  car.FillCircle(46, 20, 5, kInk);
  car.FillCircle(14, 20, 2, kGreyLight);
  car.FillCircle(46, 20, 2, kGreyLight);
  car.Outline(kInk);
  img.Draw(scale > 1 ? car.ScaledNearest(scale) : car, x, y);
}

void TitleLettering(Image& img, int cy) {
  const std::string title = "BRENVIK";
  const int scale = 4;
  const int x = 160 - Image::TextWidth(title, scale) / 2;
  // Thick outline first, then a gold gradient face.
  for (int dy = -2; dy <= 3; ++dy) {
    for (int dx = -2; dx <= 3; ++dx) img.Text(x + dx, cy + dy, title, kInk, scale);
  }
  Image face(img.width(), img.height(), kTransparent);
  face.Text(x, cy, title, kWhite, scale);
  for (int yy = cy; yy < cy + 32; ++yy) {
    for (int xx = x; xx < x + Image::TextWidth(title, scale); ++xx) {
      if (face.Get(xx, yy).a == 0) continue;
      const float t = (yy - cy) / 31.0f;
      img.Set(xx, yy, t < 0.45f ? Mix(Rgb{255, 240, 160}, kGold, t / 0.45f) : Mix(kGold, kGoldDark, (t - 0.45f) / 0.55f));
    }
  }
}

void Starfield(Image& img, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 70; ++i) {
    const int x = rng.Range(0, img.width() - 1), y = rng.Range(0, img.height() - 1);
    img.Set(x, y, Mix(img.Get(x, y), kWhite, 0.5f + rng.Unit() * 0.5f));
  }
}

// A fan of three cards, the right one showing a car.
void CardFan(Image& img, int x, int y) {
  CardPack(img, x, y + 8, 34, 50, kNavy);
  CardPack(img, x + 22, y + 2, 34, 50, kRed);
  img.FillRect(x + 44, y, 46, 64, kInk);
  img.FillRect(x + 45, y + 1, 44, 62, kWhite);
  img.FillRect(x + 47, y + 3, 40, 58, kBrown);
  img.FillRect(x + 49, y + 12, 36, 24, kSky);
  img.FillRect(x + 49, y + 28, 36, 8, kSand);
  LittleCar(img, x + 52, y + 19, kGold, 1);
  img.FillRect(x + 49, y + 6, 8, 5, kRed);
  for (int i = 0; i < 3; ++i) img.FillRect(x + 49, y + 40 + 7 * i, 36, 5, kNavyDark);
}

}  // namespace

Image WorldBackground() {
  Image img(320, 240);
  img.GradientV(0, 0, 320, 240, Rgb{24, 40, 70}, Rgb{60, 96, 120});
  Starfield(img, 7);
  // The platform: the grid's diamond (160,53) (320,133) (160,213) (0,133), a rim around it and
  // a thick earth side below.
  const int rim = 6, depth = 18;
  img.FillPolygon({{-rim * 2, 133}, {160, 213 + rim}, {320 + rim * 2, 133}, {320 + rim * 2, 133 + depth}, {160, 213 + rim + depth}, {-rim * 2, 133 + depth}}, kBrownDark);
  img.FillPolygon({{160, 213 + rim}, {320 + rim * 2, 133}, {320 + rim * 2, 133 + depth}, {160, 213 + rim + depth}}, Shade(kBrownDark, 0.7f));
  for (int i = 0; i < 40; ++i) {
    const int x = 8 * i;
    const int yTop = 133 + (x < 160 ? x / 2 : (320 - x) / 2) + rim;
    img.FillRect(x, yTop + 6 + (i % 3) * 3, 3, 2, Shade(kBrown, 0.8f));
  }
  img.FillPolygon({{160, 53 - rim}, {320 + rim * 2, 133}, {160, 213 + rim}, {-rim * 2, 133}}, kGreyDark);
  img.FillPolygon({{160, 53}, {320, 133}, {160, 213}, {0, 133}}, Rgb{54, 58, 66});
  // Faint grid lines on the stone top.
  for (int k = 0; k <= 10; ++k) {
    img.Line(160 - 16 * k, 53 + 8 * k, 320 - 16 * k, 133 + 8 * k, Rgb{64, 68, 78});
    img.Line(160 + 16 * k, 53 + 8 * k, 16 * k, 133 + 8 * k, Rgb{64, 68, 78});
  }
  img.Line(160, 53 - rim, 320 + rim * 2, 133, kGreyLight);
  img.Line(160, 53 - rim, -rim * 2, 133, kGreyLight);
  return img;
}

Image MenuBackground() {
  Image img(320, 240);
  StripedBackground(img, kNavy, Shade(kNavy, 0.85f));
  MenuLayout(img, kNavyDark, kNavyLight);
  return img;
}

Image OptionBackground() {
  Image img(320, 240);
  StripedBackground(img, Rgb{96, 36, 44}, Rgb{80, 28, 36});
  MenuLayout(img, Rgb{40, 18, 26}, Rgb{200, 120, 90});
  // A faint gear in the big panel.
  Image gear(120, 120, kTransparent);
  const Rgb tone{58, 28, 36};
  gear.FillCircle(60, 60, 42, tone);
  for (int i = 0; i < 10; ++i) {
    const double a = i * M_PI / 5;
    const int tx = 60 + static_cast<int>(std::lround(46 * std::cos(a))), ty = 60 + static_cast<int>(std::lround(46 * std::sin(a)));
    gear.FillCircle(tx, ty, 8, tone);
  }
  gear.FillCircle(60, 60, 18, kTransparent);
  img.Draw(gear, 56, 60);
  return img;
}

Image CategoriesBackground() {
  Image img = MenuBackground();
  struct Row {
    int category;
    const char* line1;
    const char* line2;
  };
  const Row rows[6] = {
      {1, "Top speed (km/h)", ""},
      {2, "Acceleration from", "0 to 100 (sec)"},
      {3, "Power (HP)", ""},
      {4, "Cubic capacity (ccm)", ""},
      {5, "Cylinders", ""},
      {6, "Revolutions per", "minute"},
  };
  for (int i = 0; i < 6; ++i) {
    const int y = 34 + 30 * i;
    Panel(img, 12, y - 2, 22, 22, kWhite, kGoldDark);
    CategoryIcon(img, rows[i].category, 16, y + 2, kInk, kWhite);
    const bool two = rows[i].line2[0] != '\0';
    ShadowText(img, 42, two ? y + 1 : y + 6, rows[i].line1, kGold);
    if (two) ShadowText(img, 42, y + 11, rows[i].line2, kGold);
  }
  return img;
}

Image PortraitImage() {
  Image img(320, 50, kMagenta);
  struct Face {
    Rgb hair, shirt;
    bool female;
    Rgb backdrop;
  };
  const Face faces[5] = {
      {kPlayerHair, kPlayerShirt, false, kSky},
      {kGoldDark, kGreen, true, Rgb{200, 230, 190}},
      {kInk, kRed, true, Rgb{240, 200, 200}},
      {kGrey, kNavy, false, Rgb{220, 210, 180}},
      {kBrown, kGold, false, Rgb{200, 200, 230}},
  };
  for (int i = 0; i < 5; ++i) {
    const int x = 55 * i;
    img.FillRect(x, 0, 55, 50, kInk);
    img.GradientV(x + 1, 1, 53, 48, faces[i].backdrop, Shade(faces[i].backdrop, 0.8f));
    Portrait(img, x + 1, 4, 53, 46, faces[i].hair, faces[i].shirt, faces[i].female);
    img.Rect(x, 0, 55, 50, kInk);
  }
  return img;
}

Image TalkBox() {
  Image img(320, 50, kTeal);
  // The player's portrait at the left, a text frame from x 58 to the right edge.
  Image portrait = PortraitImage().Crop(0, 0, 55, 50);
  img.Draw(portrait, 0, 0);
  Panel(img, 58, 0, 262, 50, kNavyDark, kGold);
  return img;
}

Image ShopTalkOverlay() {
  Image img(320, 50, kTeal);
  Panel(img, 0, 0, 262, 50, kNavyDark, kGold);
  // The shopkeeper is the woman in green behind the counter, so her face is that person's.
  img.Draw(PortraitImage().Crop(55 * kShopkeeperFace, 0, 55, 50), 265, 0);
  return img;
}

Image ShopTalkBox() {
  Image img(320, 50);
  img.GradientV(0, 0, 320, 50, Rgb{30, 30, 44}, Rgb{14, 14, 22});
  img.FillRect(0, 0, 320, 1, kGreyDark);
  return img;
}

Image SplashImage(bool handheld) {
  Image img(320, 240);
  img.GradientV(0, 0, 320, 150, Rgb{250, 170, 80}, Rgb{250, 220, 150});
  img.GradientV(0, 150, 320, 90, kSand, kSandDark);
  // Dunes on the horizon and a dusty track.
  img.FillEllipse(60, 158, 110, 16, Rgb{214, 170, 110});
  img.FillEllipse(260, 154, 120, 18, Rgb{230, 186, 120});
  img.FillCircle(250, 60, 22, Rgb{255, 246, 200});
  for (int i = 0; i < 12; ++i) img.FillEllipse(40 + 14 * i, 206 - i, 10 + i, 5, Mix(kSand, kWhite, 0.3f));
  LittleCar(img, 170, 168, kRed, 2);
  TitleLettering(img, 28);
  CentredText(img, 160, 70, "Rally Trumps", kWhite, 2);
  CardFan(img, 20, 100);
  // Name the keys of the machine it runs on.
  CentredText(img, 160, 226, handheld ? "Press B or Start" : "Press Space or Return", kWhite);
  return img;
}

Image TitleBackground() {
  Image img(320, 240);
  StripedBackground(img, Rgb{34, 84, 60}, Rgb{30, 74, 52});
  TitleLettering(img, 10);
  CentredText(img, 160, 44, "Rally Trumps", kGold);
  // Calm band behind the menu items, credits and free-game items.
  FramePanel(img, brenvik::layout::kTitleBandFrame, Rgb{16, 40, 30}, kGoldDark);
  CardFan(img, 196, 158);
  CardPack(img, 150, 176, 34, 50, kGold);
  // A stretch of gravel road for the car to stand on.
  img.FillRect(0, 226, 190, 14, Rgb{120, 110, 96});
  for (int x = 0; x < 190; x += 7) img.FillRect(x, 228 + (x / 7) % 3 * 3, 2, 1, Rgb{150, 140, 120});
  img.FillRect(0, 225, 190, 1, kInk);
  LittleCar(img, 16, 182, kNavyLight, 2);
  return img;
}

Image WorldMapImage() {
  Image img(320, 240, kTeal);
  // Parchment with darkened, wavy edges; the world shows through around it.
  Image map(288, 208, kTransparent);
  map.FillRect(0, 0, 288, 208, Rgb{232, 214, 166});
  for (int x = 0; x < 288; ++x) {
    const int top = 3 + static_cast<int>(3 * std::sin(x * 0.15)), bottom = 204 - static_cast<int>(3 * std::sin(x * 0.11 + 1));
    for (int y = 0; y < top; ++y) map.Set(x, y, kTransparent);
    for (int y = bottom; y < 208; ++y) map.Set(x, y, kTransparent);
  }
  for (int y = 0; y < 208; ++y) {
    for (int x = 0; x < 288; ++x) {
      if (map.Get(x, y).a == 0) continue;
      const float ex = std::min(x, 287 - x) / 20.0f, ey = std::min(y, 207 - y) / 20.0f;
      const float edge = std::min(1.0f, std::min(ex, ey));
      map.Set(x, y, Mix(Rgb{176, 140, 90}, Rgb{232, 214, 166}, edge));
    }
  }
  // Lake, roads and the three places (positions relative to the screen, minus the map's offset).
  const int ox = 16, oy = 16;
  map.FillEllipse(240 - ox, 170 - oy, 40, 20, kWaterLight);
  map.FillEllipse(240 - ox, 170 - oy, 34, 15, kWater);
  for (int w = -1; w <= 1; ++w) {
    map.Line(95 - ox, 70 - oy + w, 145 - ox, 150 - oy + w, kBrownLight);
    map.Line(210 - ox, 62 - oy + w, 160 - ox, 150 - oy + w, kBrownLight);
    map.Line(95 - ox, 55 - oy + w, 185 - ox, 45 - oy + w, kBrownLight);
  }
  // Home: a little house right of its cursor point (45, 46).
  map.FillPolygon({{64 - ox, 44 - oy}, {82 - ox, 30 - oy}, {100 - ox, 44 - oy}}, kRed);
  map.FillRect(68 - ox, 44 - oy, 28, 18, kWhite);
  map.FillRect(79 - ox, 52 - oy, 6, 10, kBrown);
  map.FillRect(71 - ox, 48 - oy, 5, 5, kSky);
  map.FillRect(88 - ox, 48 - oy, 5, 5, kSky);
  // Card Shop: a wider building with an awning right of (167, 36).
  map.FillRect(186 - ox, 24 - oy, 44, 30, kNavyLight);
  map.FillRect(184 - ox, 20 - oy, 48, 6, kNavy);
  for (int i = 0; i < 8; ++i) map.FillRect(186 - ox + 6 * i, 26 - oy, 3, 5, i % 2 ? kWhite : kRed);
  map.FillRect(204 - ox, 40 - oy, 9, 14, kBrown);
  map.FillRect(190 - ox, 36 - oy, 10, 8, kSky);
  map.FillRect(218 - ox, 36 - oy, 10, 8, kSky);
  CardPack(map, 222 - ox, 8 - oy + 16, 10, 12, kRed);
  // Park: trees and a pond right of (106, 135).
  for (int i = 0; i < 5; ++i) {
    const int tx = 132 + 14 * i - ox, ty = 132 + (i % 2) * 10 - oy;
    map.FillRect(tx - 1, ty + 4, 3, 7, kBrownDark);
    map.FillCircle(tx, ty, 7, kGreenDark);
    map.FillCircle(tx - 2, ty - 2, 3, kGreen);
  }
  map.Outline(kInk);
  img.Draw(map, ox, oy);
  ShadowText(img, 62, 68, "Home", kWhite);
  ShadowText(img, 176, 60, "Card Shop", kWhite);
  ShadowText(img, 140, 160, "Park", kWhite);
  CentredText(img, 160, 206, "Where do you want to go?", kBrownDark);
  // a compass rose
  img.FillPolygon({{275, 40}, {279, 52}, {275, 50}, {271, 52}}, kRed);
  img.FillPolygon({{275, 64}, {279, 52}, {275, 54}, {271, 52}}, kInk);
  return img;
}

Image NoticeBoardImage() {
  Image img(320, 240);
  // Wall behind the board.
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) img.Set(x, y, ((y / 8) % 2 ? (x / 16) : (x / 16 + 1)) % 2 ? Rgb{150, 170, 210} : Rgb{140, 160, 200});
  }
  img.FillRect(10, 8, 300, 222, kInk);
  img.FillRect(11, 9, 298, 220, kBrownDark);
  img.FillRect(15, 13, 290, 212, kBrown);
  img.FillRect(15, 13, 290, 2, kBrownLight);
  // Cork.
  Rng rng(50);
  for (int y = 20; y < 218; ++y) {
    for (int x = 20; x < 300; ++x) {
      const int r = rng.Range(0, 9);
      img.Set(x, y, r == 0 ? Rgb{150, 100, 60} : (r == 1 ? Rgb{210, 160, 110} : Rgb{190, 140, 90}));
    }
  }
  // The note the league texts are written on, pinned at its corners.
  img.FillRect(26, 34, 234, 170, kInk);
  img.FillRect(24, 32, 234, 170, Rgb{60, 70, 110});
  img.FillRect(25, 33, 232, 168, Rgb{40, 50, 90});
  for (int x : {28, 252}) {
    for (int y : {36, 196}) {
      img.FillCircle(x, y, 3, kRed);
      img.Set(x - 1, y - 1, kWhite);
    }
  }
  ShadowText(img, 188, 20, "NOTICE", kGold);
  // A small flyer and a photo at the right.
  img.FillRect(264, 60, 32, 40, kWhite);
  img.FillRect(266, 62, 28, 18, kSky);
  img.FillRect(266, 74, 28, 6, kSand);
  img.FillRect(271, 70, 16, 5, kRed);
  img.FillRect(274, 67, 9, 4, kRed);
  img.FillRect(275, 68, 3, 2, kSky);
  img.Set(274, 75, kInk);
  img.Set(284, 75, kInk);
  img.FillRect(266, 84, 28, 2, kGreyDark);
  img.FillRect(266, 89, 20, 2, kGreyDark);
  img.FillCircle(280, 60, 2, kGold);
  img.FillRect(266, 120, 30, 44, kGold);
  CardPack(img, 272, 126, 18, 26, kRed);
  img.FillCircle(281, 120, 2, kNavy);
  return img;
}

Image DeckImage() {
  Image img(56, 54, kMagenta);
  Image packs(56, 54, kTransparent);
  for (int i = 0; i < 2; ++i) {
    const int x = 28 * i;
    const Rgb colour = i == 0 ? kRed : kNavy;
    packs.FillRect(x + 1, 1, 26, 52, kInk);
    packs.FillRect(x + 2, 2, 24, 50, colour);
    packs.FillRect(x + 2, 2, 24, 3, Shade(colour, 1.3f));
    packs.FillRect(x + 2, 19, 24, 12, kGold);
    packs.FillRect(x + 2, 30, 24, 1, kGoldDark);
    // a tiny car on the gold band
    packs.FillRect(x + 7, 22, 14, 4, colour);
    packs.FillRect(x + 10, 20, 8, 3, colour);
    packs.Set(x + 9, 26, kInk);
    packs.Set(x + 18, 26, kInk);
    packs.Text(x + 6, 38, "32", kWhite);
    packs.FillRect(x + 24, 4, 2, 46, Shade(colour, 0.7f));
  }
  img.Draw(packs, 0, 0);
  return img;
}

}  // namespace brenvik_art
}  // namespace assets
