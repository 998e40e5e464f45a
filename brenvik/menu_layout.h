// Where the frames of the menu pictures lie (the in-game and option menus, the rules pages and
// the title's band), shared by the pictures' generator and the screens that write into them.
#pragma once

namespace brenvik::layout {

struct Frame {
  int x, y, w, h;
};
// A frame's border (dark line, rim and rim shade) is this many pixels wide on every side.
constexpr int kFrameBorder = 4;

constexpr Frame kMenuTextFrame{4, 4, 224, 232};   // the rules' text, the menu's player and deck
constexpr Frame kMenuItemFrame{232, 4, 84, 112};  // the column of items
constexpr Frame kMenuCornerFrame{232, 204, 84, 32};  // money line, rules page number
constexpr Frame kTitleBandFrame{8, 54, 304, 104};  // the title's items, the credits

// Whether (x, y) lies inside the frame's border.
constexpr bool Inside(const Frame& f, int x, int y) {
  return x >= f.x + kFrameBorder && x < f.x + f.w - kFrameBorder && y >= f.y + kFrameBorder &&
         y < f.y + f.h - kFrameBorder;
}

}  // namespace brenvik::layout
