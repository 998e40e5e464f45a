// The games' desktop icons, drawn on a 32-unit grid and scaled whole to each size so that the
// 64-pixel icon is the 32-pixel one's pixels doubled (48 pixels: the 32-pixel one with a margin).
#include "assets/common/icons.h"

namespace assets {
namespace {

constexpr int kGrid = 32;
constexpr const char* kGames[] = {"quarn", "brenvik", "morkvale"};

// quarn: a maze of stone walls seen from above, the golden key in its middle.
Image QuarnIcon() {
  const Rgb floor{52, 44, 38};
  const Rgb wall{150, 140, 124};
  const Rgb gold{240, 196, 64};
  Image icon(kGrid, kGrid, kTransparent);
  icon.FillRect(1, 1, 30, 30, floor);
  icon.Rect(1, 1, 30, 30, wall);
  icon.Rect(2, 2, 28, 28, wall);
  // Inner walls: two broken rings and a few spurs.
  icon.Rect(6, 6, 20, 20, wall);
  icon.Rect(11, 11, 10, 10, wall);
  icon.FillRect(14, 6, 4, 1, floor);    // gap in the outer ring, top
  icon.FillRect(6, 18, 1, 4, floor);    // and left
  icon.FillRect(20, 13, 1, 4, floor);   // gap in the inner ring, right
  icon.Line(25, 12, 21, 12, wall);
  icon.Line(10, 26, 10, 21, wall);
  icon.Line(2, 14, 5, 14, wall);
  // The key: a ring and a bit, inside the inner ring.
  icon.Circle(14, 16, 2, gold);
  icon.Line(16, 16, 19, 16, gold);
  icon.Set(18, 17, gold);
  icon.Set(19, 17, gold);
  return icon;
}

// brenvik: a card of the rally deck, a red car on it.
Image BrenvikIcon() {
  const Rgb edge{30, 40, 90};
  const Rgb paper{246, 244, 236};
  const Rgb sky{140, 190, 236};
  const Rgb body{206, 36, 36};
  const Rgb glass{90, 140, 190};
  const Rgb tyre{24, 24, 24};
  Image icon(kGrid, kGrid, kTransparent);
  icon.FillRect(6, 1, 20, 30, paper);
  icon.Rect(6, 1, 20, 30, edge);
  icon.FillRect(8, 4, 16, 14, sky);
  icon.Rect(8, 4, 16, 14, edge);
  // The car, side on: body, cabin, two wheels.
  icon.FillRect(9, 12, 14, 3, body);
  icon.FillPolygon({{12, 12}, {14, 9}, {19, 9}, {21, 12}}, body);
  icon.FillRect(14, 10, 2, 2, glass);
  icon.FillRect(17, 10, 2, 2, glass);
  icon.FillCircle(12, 15, 2, tyre);
  icon.FillCircle(20, 15, 2, tyre);
  // Value bars below the picture, as on the cards.
  for (int row = 0; row < 3; ++row) {
    icon.FillRect(9, 21 + 3 * row, 14 - 3 * row, 2, edge);
  }
  return icon;
}

// morkvale: the console dungeon, the player's @ between walls.
Image MorkvaleIcon() {
  const Rgb black{8, 8, 12};
  const Rgb wall{110, 110, 130};
  const Rgb hero{250, 220, 80};
  const Rgb torch{200, 90, 30};
  Image icon(kGrid, kGrid, kTransparent);
  icon.FillRect(0, 0, kGrid, kGrid, black);
  icon.Rect(0, 0, kGrid, kGrid, wall);
  for (int x = 2; x < 30; x += 4) {
    icon.FillRect(x, 3, 3, 3, wall);
    icon.FillRect(x, 26, 3, 3, wall);
  }
  icon.Text(8, 12, "@", hero, 1);
  icon.Text(18, 12, ".", torch, 1);
  icon.Text(22, 12, ".", torch, 1);
  return icon;
}

}  // namespace

Image DrawIcon(const std::string& game, int size) {
  Image icon;
  if (game == "quarn") icon = QuarnIcon();
  else if (game == "brenvik") icon = BrenvikIcon();
  else if (game == "morkvale") icon = MorkvaleIcon();
  else return Image();
  const int factor = size / kGrid;
  if (factor < 1) return Image();
  if (size % kGrid == 0) return factor == 1 ? icon : icon.ScaledNearest(factor);
  Image framed(size, size, kTransparent);
  const int margin = (size - kGrid * factor) / 2;
  framed.Draw(factor == 1 ? icon : icon.ScaledNearest(factor), margin, margin);
  return framed;
}

bool WriteWindowIcon(const std::string& game, const std::string& dir) {
  Image icon = DrawIcon(game, kGrid);
  icon.Flatten(kWindowIconKey);
  return WriteBmp24(dir + "/" + kWindowIconFile, icon);
}

bool WriteIcons(const std::string& dir) {
  bool ok = true;
  for (int size : kIconSizes) {
    const std::string sizeDir = dir + "/" + std::to_string(size) + "x" + std::to_string(size);
    ok = MakeDirs(sizeDir) && ok;
    for (const char* game : kGames) ok = WritePng(sizeDir + "/" + game + ".png", DrawIcon(game, size), true) && ok;
  }
  return ok;
}

}  // namespace assets
