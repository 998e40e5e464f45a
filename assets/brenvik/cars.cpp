// The 32 card pictures: rally cars, buggies and trucks in side view, each in its own colours
// and livery with its start number, in a landscape of its rally stage.
#include <cmath>
#include <string>
#include <vector>

#include "assets/brenvik/art.h"

namespace assets {
namespace brenvik_art {
namespace {

constexpr int kW = 120, kH = 90;

enum class Body { Suv, Pickup, Buggy, Truck, Proto, Jeep };
enum class Stage { Desert, Dunes, Savanna, Gravel, Sunset, Salt };

struct CarStyle {
  Body body;
  Rgb paint;
  Rgb stripe;
  int livery;  // 0 waist stripe, 1 two roof stripes, 2 split colours, 3 chevrons, 4 stars
  Stage stage;
  bool facingLeft;
  bool spareWheel;
  bool roofLights;
};

// One row per card a1 .. h4: its vehicle as the long name describes it.
const CarStyle kStyles[32] = {
    {Body::Suv,    {40, 70, 160},   kWhite,            0, Stage::Desert,  false, true,  true},   // a1 Y-raid PMW X5
    {Body::Buggy,  {230, 120, 20},  kNavyDark,         3, Stage::Dunes,   false, false, true},   // a2 Schl. Vord buggy X202
    {Body::Truck,  {230, 230, 220}, kRed,              2, Stage::Savanna, true,  true,  false},  // a3 Missan T1
    {Body::Suv,    {200, 30, 40},   kWhite,            1, Stage::Gravel,  false, true,  true},   // a4 Nitsubishi Pajero
    {Body::Pickup, {250, 200, 40},  kInk,              0, Stage::Desert,  true,  true,  false},  // b1 Missan Pick-Up
    {Body::Pickup, {60, 160, 90},   kWhite,            3, Stage::Savanna, false, false, true},   // b2 Missan P2
    {Body::Suv,    {90, 90, 100},   {250, 200, 40},    2, Stage::Salt,    false, true,  false},  // b3 FW Tarek T2
    {Body::Suv,    {150, 40, 120},  kWhite,            0, Stage::Sunset,  true,  true,  true},   // b4 Missan Terrano
    {Body::Suv,    {240, 240, 240}, {200, 30, 40},     1, Stage::Dunes,   true,  true,  true},   // c1 Pajero SP
    {Body::Suv,    {20, 20, 30},    {240, 60, 30},     3, Stage::Desert,  false, false, true},   // c2 Pajero Evo.
    {Body::Buggy,  {40, 190, 200},  kWhite,            4, Stage::Gravel,  true,  false, false},  // c3 Onda Civic Buggy
    {Body::Suv,    {240, 120, 160}, kNavyDark,         0, Stage::Savanna, false, true,  false},  // c4 Nitsubishi T2
    {Body::Suv,    {30, 110, 60},   {240, 220, 60},    2, Stage::Sunset,  false, true,  true},   // d1 Y-raid PMW X5
    {Body::Buggy,  {160, 20, 30},   kGold,             1, Stage::Salt,    false, false, true},   // d2 Schl. Vord buggy X433
    {Body::Suv,    {250, 130, 0},   kWhite,            3, Stage::Gravel,  true,  true,  true},   // d3 Alliart Pajero T2
    {Body::Pickup, {70, 130, 220},  {250, 200, 40},    1, Stage::Dunes,   false, true,  true},   // d4 Missan Pick-Up
    {Body::Proto,  {240, 240, 240}, {30, 60, 170},     2, Stage::Gravel,  false, false, true},   // e1 Zitroan ZX
    {Body::Suv,    {110, 60, 20},   kGold,             4, Stage::Desert,  true,  true,  false},  // e2 Pajero Evo
    {Body::Suv,    {160, 170, 180}, kNavy,             0, Stage::Salt,    true,  true,  true},   // e3 Ercedas ML T1
    {Body::Pickup, {200, 40, 40},   {240, 240, 240},   2, Stage::Sunset,  false, true,  false},  // e4 Nitsubishi L2000
    {Body::Truck,  {230, 180, 40},  kGreenDark,        3, Stage::Dunes,   false, true,  true},   // f1 Strong Desert
    {Body::Proto,  {20, 60, 40},    {250, 130, 0},     1, Stage::Savanna, true,  false, true},   // f2 KOI
    {Body::Buggy,  {120, 200, 60},  kInk,              0, Stage::Desert,  false, false, true},   // f3 FW Buggy
    {Body::Pickup, {30, 40, 90},    {200, 200, 210},   4, Stage::Gravel,  true,  true,  true},   // f4 Vord Ranger
    {Body::Suv,    {190, 190, 200}, {200, 30, 40},     2, Stage::Dunes,   false, false, false},  // g1 Ercedas ML430
    {Body::Suv,    {60, 60, 70},    {60, 200, 220},    1, Stage::Sunset,  true,  true,  true},   // g2 Ercedas ML430
    {Body::Buggy,  {250, 230, 60},  {200, 30, 40},     2, Stage::Savanna, true,  false, false},  // g3 Schlosser Buggy
    {Body::Suv,    {80, 150, 210},  kWhite,            4, Stage::Salt,    false, true,  true},   // g4 Missan Terrano
    {Body::Suv,    {220, 60, 30},   kGold,             2, Stage::Gravel,  false, true,  false},  // h1 Pajero T2
    {Body::Jeep,   {120, 140, 60},  kWhite,            0, Stage::Desert,  true,  true,  false},  // h2 Zazuki JCL
    {Body::Suv,    {250, 250, 250}, {30, 130, 60},     3, Stage::Savanna, false, true,  true},   // h3 Pajero Montero
    {Body::Truck,  {30, 90, 170},   {250, 130, 0},     1, Stage::Sunset,  true,  false, true},   // h4 OSPI
};

void Landscape(Image& img, Stage stage, uint32_t seed) {
  Rng rng(seed);
  Rgb skyTop, skyBottom, groundNear, groundFar;
  switch (stage) {
    case Stage::Desert: skyTop = {90, 150, 230}; skyBottom = {200, 225, 245}; groundFar = {214, 176, 110}; groundNear = {230, 196, 130}; break;
    case Stage::Dunes: skyTop = {70, 130, 220}; skyBottom = {180, 210, 240}; groundFar = {230, 160, 80}; groundNear = {240, 190, 110}; break;
    case Stage::Savanna: skyTop = {110, 170, 230}; skyBottom = {220, 230, 210}; groundFar = {150, 150, 70}; groundNear = {200, 170, 90}; break;
    case Stage::Gravel: skyTop = {120, 150, 190}; skyBottom = {200, 210, 220}; groundFar = {110, 130, 90}; groundNear = {150, 140, 120}; break;
    case Stage::Sunset: skyTop = {80, 60, 140}; skyBottom = {250, 150, 80}; groundFar = {150, 90, 60}; groundNear = {190, 120, 70}; break;
    case Stage::Salt: skyTop = {60, 120, 210}; skyBottom = {190, 220, 250}; groundFar = {210, 210, 215}; groundNear = {235, 235, 235}; break;
  }
  img.GradientV(0, 0, kW, 52, skyTop, skyBottom);
  img.GradientV(0, 52, kW, 38, groundFar, groundNear);
  // Horizon shapes of the stage.
  for (int x = 0; x < kW; ++x) {
    int h = 0;
    switch (stage) {
      case Stage::Dunes: h = static_cast<int>(8 + 6 * std::sin(x * 0.07 + seed) + 3 * std::sin(x * 0.19)); break;
      case Stage::Gravel: h = static_cast<int>(14 + 8 * std::sin(x * 0.05 + seed) + 4 * std::sin(x * 0.23)); break;
      case Stage::Desert: h = static_cast<int>(4 + 3 * std::sin(x * 0.04 + seed)); break;
      case Stage::Sunset: h = static_cast<int>(10 + 7 * std::fabs(std::sin(x * 0.03 + seed))); break;
      case Stage::Savanna: h = 3; break;
      case Stage::Salt: h = static_cast<int>(6 + 10 * std::exp(-std::pow((x - 30 - (seed % 50)) / 18.0, 2))); break;
    }
    const Rgb hill = stage == Stage::Gravel ? Rgb{90, 110, 80} : Shade(groundFar, 0.85f);
    for (int y = 52 - h; y < 52; ++y) img.Set(x, y, hill);
  }
  if (stage == Stage::Sunset) img.FillCircle(30 + static_cast<int>(seed % 60), 30, 8, Rgb{255, 220, 120});
  if (stage == Stage::Savanna) {
    // an acacia tree on the horizon
    const int tx = 20 + static_cast<int>(seed % 80);
    img.FillRect(tx, 38, 2, 14, kBrownDark);
    img.FillEllipse(tx + 1, 37, 10, 3, kGreenDark);
  }
  // Track ruts and pebbles in the foreground.
  for (int i = 0; i < 40; ++i) {
    const int x = rng.Range(0, kW - 1), y = rng.Range(56, kH - 1);
    img.Set(x, y, Shade(groundNear, 0.8f));
  }
  img.FillRect(0, 80, kW, 1, Shade(groundNear, 0.85f));
  img.FillRect(0, 84, kW, 1, Shade(groundNear, 0.9f));
}

void Wheel(Image& car, int cx, int cy, int r) {
  car.FillCircle(cx, cy, r, kInk);
  car.FillCircle(cx, cy, r - 2, Rgb{40, 40, 44});
  car.FillCircle(cx, cy, r / 2, kGreyLight);
  car.FillCircle(cx, cy, r / 4, kGrey);
  for (int a = 0; a < 360; a += 45) {
    const double t = a * M_PI / 180;
    car.Set(cx + static_cast<int>(std::lround((r - 1) * std::cos(t))), cy + static_cast<int>(std::lround((r - 1) * std::sin(t))), kGreyDark);
  }
}

// Draws the vehicle facing right into a 104x56 canvas; the caller mirrors it when needed.
Image Vehicle(const CarStyle& s) {
  Image car(104, 56, kTransparent);
  const Rgb paint = s.paint, dark = Shade(s.paint, 0.7f), light = Shade(s.paint, 1.25f);
  const Rgb glass{150, 200, 235};
  int wheelR = 9, rearX = 22, frontX = 82, wheelY = 45;
  switch (s.body) {
    case Body::Suv:
      wheelR = 10;
      car.FillPolygon({{4, 38}, {4, 10}, {8, 6}, {66, 6}, {78, 20}, {98, 23}, {100, 38}}, paint);
      car.FillPolygon({{9, 10}, {24, 10}, {24, 21}, {8, 21}}, glass);
      car.FillPolygon({{27, 10}, {45, 10}, {45, 21}, {27, 21}}, glass);
      car.FillPolygon({{48, 10}, {64, 10}, {74, 21}, {48, 21}}, glass);
      car.FillRect(4, 34, 96, 5, dark);
      car.FillRect(12, 3, 40, 2, kGreyDark);  // roof rack
      break;
    case Body::Pickup:
      car.FillPolygon({{4, 40}, {4, 25}, {50, 25}, {54, 10}, {74, 10}, {84, 24}, {100, 27}, {100, 40}}, paint);
      car.FillPolygon({{57, 13}, {72, 13}, {80, 24}, {55, 24}}, glass);
      car.FillRect(6, 22, 44, 3, dark);  // the bed's rail
      car.FillRect(40, 14, 2, 11, kGreyDark);  // roll bar
      car.FillRect(10, 14, 32, 2, kGreyDark);
      car.FillRect(4, 36, 96, 5, dark);
      break;
    case Body::Buggy:
      wheelR = 11;
      rearX = 20;
      frontX = 84;
      wheelY = 43;
      // Tube frame over a low tub.
      car.FillPolygon({{6, 36}, {10, 26}, {94, 28}, {100, 36}, {90, 40}, {12, 40}}, paint);
      car.Line(20, 26, 38, 8, kGreyDark);
      car.Line(38, 8, 64, 8, kGreyDark);
      car.Line(64, 8, 78, 27, kGreyDark);
      car.Line(21, 26, 39, 8, kGreyDark);
      car.Line(65, 8, 79, 27, kGreyDark);
      car.Line(50, 8, 50, 27, kGreyDark);
      car.FillCircle(45, 18, 4, kWhite);  // driver's helmet
      car.FillRect(44, 17, 4, 2, kInk);
      car.FillRect(8, 30, 6, 6, kGreyDark);  // engine cover
      break;
    case Body::Truck:
      wheelR = 10;
      rearX = 20;
      frontX = 80;
      wheelY = 44;
      car.FillPolygon({{2, 38}, {2, 8}, {58, 8}, {58, 38}}, dark);  // the box
      car.FillRect(3, 9, 54, 4, light);
      car.FillPolygon({{60, 38}, {60, 4}, {84, 4}, {92, 18}, {100, 22}, {100, 38}}, paint);
      car.FillPolygon({{66, 8}, {82, 8}, {88, 18}, {66, 18}}, glass);
      car.FillRect(2, 34, 98, 5, Shade(dark, 0.8f));
      break;
    case Body::Proto:
      wheelR = 10;
      car.FillPolygon({{2, 38}, {4, 24}, {30, 16}, {44, 8}, {66, 8}, {78, 20}, {100, 28}, {102, 38}}, paint);
      car.FillPolygon({{46, 11}, {64, 11}, {72, 20}, {40, 20}}, glass);
      car.FillPolygon({{2, 18}, {12, 18}, {12, 24}, {4, 24}}, dark);  // rear wing
      car.FillRect(2, 16, 12, 2, kInk);
      car.FillRect(2, 34, 100, 5, dark);
      break;
    case Body::Jeep:
      wheelR = 10;
      rearX = 24;
      frontX = 78;
      car.FillPolygon({{12, 40}, {12, 14}, {62, 14}, {66, 24}, {92, 26}, {94, 40}}, paint);
      car.FillPolygon({{40, 17}, {58, 17}, {62, 24}, {40, 24}}, glass);
      car.FillRect(14, 17, 22, 7, glass);
      car.FillRect(12, 36, 82, 5, dark);
      break;
  }
  // Livery.
  switch (s.livery) {
    case 0: car.FillRect(6, 29, 92, 3, s.stripe); break;
    case 1:
      for (int y : {26, 31}) {
        for (int x = 4; x < 100; ++x) {
          if (car.Get(x, y).a != 0 && car.Get(x, y) != glass) car.Set(x, y, s.stripe);
        }
      }
      break;
    case 2:
      for (int y = 30; y < 41; ++y) {
        for (int x = 0; x < 104; ++x) {
          if (car.Get(x, y) == paint) car.Set(x, y, s.stripe);
        }
      }
      break;
    case 3:
      for (int i = 0; i < 3; ++i) {
        const int x = 60 + 8 * i;
        car.FillPolygon({{x, 26}, {x + 4, 31}, {x, 36}, {x - 2, 36}, {x + 2, 31}, {x - 2, 26}}, s.stripe);
      }
      break;
    default:
      for (int i = 0; i < 4; ++i) {
        const int x = 60 + 9 * i, y = 30 + (i % 2) * 3;
        car.FillPolygon({{x, y - 3}, {x + 1, y - 1}, {x + 3, y}, {x + 1, y + 1}, {x, y + 3}, {x - 1, y + 1}, {x - 3, y}, {x - 1, y - 1}}, s.stripe);
      }
      break;
  }
  // Highlights along the top edge of the paint.
  for (int x = 0; x < 104; ++x) {
    for (int y = 0; y < 56; ++y) {
      if (car.Get(x, y) == paint) {
        car.Set(x, y, light);
        break;
      }
    }
  }
  // Lights, spare wheel, roof lights.
  car.FillRect(s.body == Body::Truck ? 97 : 96, 28, 4, 3, Rgb{255, 250, 200});
  car.FillRect(3, 28, 2, 3, kRed);
  if (s.spareWheel && s.body != Body::Buggy) {
    car.FillCircle(3, 30, 6, kInk);
    car.FillCircle(3, 30, 3, kGrey);
  }
  if (s.roofLights) {
    const int roofY = s.body == Body::Truck ? 3 : (s.body == Body::Buggy ? 7 : 9);
    const int roofX = s.body == Body::Truck ? 64 : (s.body == Body::Pickup ? 56 : 42);
    for (int i = 0; i < 4; ++i) {
      car.FillRect(roofX + 5 * i, roofY - 3, 4, 3, kInk);
      car.FillRect(roofX + 5 * i + 1, roofY - 2, 2, 1, Rgb{255, 250, 200});
    }
  }
  Wheel(car, rearX, wheelY, wheelR);
  Wheel(car, frontX, wheelY, wheelR);
  car.Outline(kInk);
  return car;
}

Image Mirrored(const Image& img) {
  Image out(img.width(), img.height(), kTransparent);
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) out.Set(img.width() - 1 - x, y, img.Get(x, y));
  }
  return out;
}

}  // namespace

Image CarPicture(int cardIndex) {
  const CarStyle& style = kStyles[cardIndex];
  Image img(kW, kH);
  Landscape(img, style.stage, 1000u + static_cast<uint32_t>(cardIndex) * 17u);
  Image car = Vehicle(style);
  if (style.facingLeft) car = Mirrored(car);
  // The start number on the door, drawn after mirroring so that it always reads.
  const std::string text = std::to_string(cardIndex + 1);
  const int plateW = Image::TextWidth(text) + 4;
  const int doorX = style.body == Body::Truck ? 20 : 30;
  const int plateX = style.facingLeft ? car.width() - doorX - plateW : doorX;
  car.FillRect(plateX, 26, plateW, 11, kInk);
  car.FillRect(plateX + 1, 27, plateW - 2, 9, kWhite);
  car.Text(plateX + 2, 28, text, kInk);
  // Shadow, then a dust cloud trailing behind the car.
  img.FillEllipse(60, 80, 50, 4, Rgb{0, 0, 0, 70});
  Rng rng(77u + static_cast<uint32_t>(cardIndex));
  const int behind = style.facingLeft ? 112 : 8;
  for (int i = 0; i < 7; ++i) {
    const int dx = style.facingLeft ? rng.Range(-6, 8) : rng.Range(-8, 6);
    img.FillCircle(behind + dx, 70 + rng.Range(-6, 6), rng.Range(5, 9), Rgb{236, 220, 190, 150});
  }
  img.Draw(car, 8, 26);
  img.Rect(0, 0, kW, kH, kInk);
  return img;
}

}  // namespace brenvik_art
}  // namespace assets
