// The main menu: a shimmering background, the title with a travelling highlight, an author line
// and five items; a choice fades the page for one second before it takes effect.
#pragma once

#include <cstdint>

#include "morkvale/console.h"
#include "morkvale/data_files.h"
#include "morkvale/pad.h"
#include "morkvale/random_table.h"

namespace morkvale {

constexpr int kMenuItems = 5;
constexpr int kMenuFadeMs = 1000;
constexpr const char kMenuTitle[] = "MORKVALE ONLINE (alpha)";
constexpr const char kMenuAuthor[] = "a dungeon by the morkvale team";
// The program's own item texts, used only when the string table's file is missing.
inline constexpr const char* kBuiltInMenuItems[kMenuItems] = {
    " SINGLEPLAYER      ",
    " MULTIPLAYER GAME  ",
    " REPLAY DIRECTORY  ",
    " SYSTEM CONFIG     ",
    " EXIT GAME         ",
};

class MainMenu {
 public:
  enum class Outcome { Stay, Play, Multiplayer, Replays, Config, Exit };

  // The texts of items 0..4 come from the string table, as it gives them.
  explicit MainMenu(const StringTable& strings);
  // One menu frame: draws the page into the console (shown cols x rows cells), takes the pad's
  // input or counts the fade down, and says what the fade's end asks for.
  Outcome Frame(Console& console, int cols, int rows, const PadRecord& pad, RandomTable& random,
                uint32_t frameCount, uint32_t now);
  int Selected() const { return selected_; }
  int32_t FadeLeft() const { return fadeLeft_; }
  const char* ItemText(int item) const;

 private:
  void DrawBackground(Console& console, int cols, int rows, RandomTable& random, uint32_t frameCount) const;
  void DrawItems(Console& console, int cols, int rows, uint32_t frameCount) const;
  Outcome TakeInputOrCountDown(const PadRecord& pad, uint32_t now);

  const StringTable& strings_;
  int selected_ = 0;
  int32_t fadeLeft_ = 0;  // milliseconds of the fade after a choice; non-zero while fading
  uint32_t lastTick_ = 0;
};

}  // namespace morkvale
