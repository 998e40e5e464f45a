// The main menu: shimmering background, title with a travelling highlight, five items, fades.
#pragma once

namespace morkvale {

constexpr int kMenuItems = 5;
constexpr int kMenuFadeMs = 1000;
extern const char menuitem[kMenuItems][32];
extern const char kMenuTitle[];
extern const char kMenuAuthor[];

void ProcMainMenu();
void RenderMainMenu();

}  // namespace morkvale
