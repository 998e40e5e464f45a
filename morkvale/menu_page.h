// What the main menu's pages share: the drifting shade background, the title, the items
// right-aligned at the bottom like the menu's own, and the text entry a pad or a keyboard fills.
#pragma once

#include <cstdint>
#include <string>

#include "morkvale/console.h"
#include "morkvale/pad.h"

namespace morkvale {

constexpr int kPageTitleRow = 1;
constexpr int kPageLeftColumn = 2;
constexpr int kPageInfoRow = 4;
constexpr int kPageItemsFromBottom = 9;  // item k stands on row rows - 9 + k, as in the menu
constexpr int kPageTextColor = 1;
constexpr int kPageInfoColor = 9;
constexpr int kPageMessageColor = 3;
// Pad slots a page reads beside A and START.
constexpr int kSlotB = 2;
constexpr int kSlotL = 4;
constexpr int kSlotR = 5;
constexpr int kSlotSelect = 9;  // Backspace on a PC
constexpr uint8_t kDirectionRight = 2, kDirectionLeft = 6;

// Colour `color` at darkness `level` (0 brightest, 15 darkest).
int Shade(int level, int color);
// The background of shade glyphs in drifting diagonal bands, and the page's title.
void DrawPageBackground(Console& console, int cols, int rows, uint32_t frameCount, const char* title);
// The items, right-aligned on the bottom rows; the selected one lit on a drifting band unless
// `lit` is false (while the page takes text), the others darker with distance.
void DrawPageItems(Console& console, int cols, int rows, const char* const* texts, int count, int selected, bool lit,
                   uint32_t frameCount);
// The selection moved by the pad's up and down, wrapping round.
int MoveSelection(int selected, int count, const PadRecord& pad);

// A line of text taken from a keyboard or picked with the pad: typed characters go in after the
// cursor; up and down change the character at the cursor through `picks`, right moves on (adding
// one at the end), left moves back, SELECT deletes.
class TextEntry {
 public:
  TextEntry(const char* picks, int longest) : picks_(picks), longest_(longest) {}
  void Start(const std::string& text);
  void Take(const PadRecord& pad, const std::string& typed);
  const std::string& Text() const { return text_; }
  int Cursor() const { return cursor_; }

 private:
  const char* picks_;
  int longest_;
  std::string text_;
  int cursor_ = -1;  // the character the pad changes; -1 before the first
};

}  // namespace morkvale
