// What the main menu's pages share: background, items and text entry.
#include "morkvale/menu_page.h"

#include <cstring>

namespace morkvale {

namespace {
// Draws the background and item list of a menu page, moves its selection and edits a short text
// with pad or keyboard. The drawing functions keep no state: the look follows from the frame count
// and the selection passed in. TextEntry keeps its text and cursor between calls, so Start must
// set them before Take edits them.
constexpr int kShadeGlyph = 176;
constexpr int kBandColor = 8;
constexpr int kItemColor = 2;
constexpr int kLevelStep = 16;
}  // namespace

int Shade(int level, int color) { return level * kLevelStep + color; }

void DrawPageBackground(Console& console, int cols, int rows, uint32_t frameCount, const char* title) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      console.Set(c, r, static_cast<uint8_t>(kShadeGlyph + ((c + r) & 1)),
                  static_cast<uint8_t>(Shade((frameCount / 2 + c / 2 + r / 4) % 16, kBandColor)), 0);
  console.Write(kPageLeftColumn, kPageTitleRow, title, kPageTextColor);
}

void DrawPageItems(Console& console, int cols, int rows, const char* const* texts, int count, int selected, bool lit,
                   uint32_t frameCount) {
  for (int k = 0; k < count; ++k) {
    const int row = rows - kPageItemsFromBottom + k;
    if (row < 0) continue;
    // When lit is false no item gets the bar, but the others still darken by their distance from
    // the selection.
    const bool shown = k == selected && lit;
    const int color = shown ? kPageTextColor : Shade(3 * (k > selected ? k - selected : selected - k), kItemColor);
    const int background = shown ? Shade((frameCount / 4) % 16, kBandColor) : 0;
    const int first = cols - static_cast<int>(std::strlen(texts[k]));
    console.Write(first, row, texts[k], color);
    for (int x = first < 0 ? 0 : first; x < cols; ++x) console.SetBackground(x, row, static_cast<uint8_t>(background));
  }
}

int MoveSelection(int selected, int count, const PadRecord& pad) {
  if (pad.directionChange == kDirectionUp) return selected == 0 ? count - 1 : selected - 1;
  if (pad.directionChange == kDirectionDown) return selected == count - 1 ? 0 : selected + 1;
  return selected;
}

void TextEntry::Start(const std::string& text) {
  text_ = text;
  // The cursor stands on a character, not between two; -1 means before the first, as in an empty
  // text.
  cursor_ = static_cast<int>(text_.size()) - 1;
}

void TextEntry::Take(const PadRecord& pad, const std::string& typed) {
  for (const char c : typed) {
    // The test for '\0' is needed because strchr would find the terminator of picks_ and let it
    // through.
    if (c == '\0' || !std::strchr(picks_, c) || static_cast<int>(text_.size()) >= longest_) continue;
    text_.insert(static_cast<size_t>(cursor_ + 1), 1, c);
    ++cursor_;
  }
  // Typed characters go in first, so Select in the same frame erases the last one accepted.
  if (pad.pressed[kSlotSelect] && cursor_ >= 0 && !text_.empty()) {
    text_.erase(static_cast<size_t>(cursor_), 1);
    --cursor_;
  }
  if (pad.directionChange == kDirectionLeft && cursor_ > 0) --cursor_;
  if (pad.directionChange == kDirectionRight) {
    if (cursor_ + 1 >= static_cast<int>(text_.size()) && static_cast<int>(text_.size()) < longest_)
      text_ += picks_[0];  // the pad grows the text one picked character at a time
    if (cursor_ + 1 < static_cast<int>(text_.size())) ++cursor_;
  }
  if ((pad.directionChange == kDirectionUp || pad.directionChange == kDirectionDown) && cursor_ >= 0) {
    const char* found = std::strchr(picks_, text_[static_cast<size_t>(cursor_)]);
    const int count = static_cast<int>(std::strlen(picks_));
    int at = found ? static_cast<int>(found - picks_) : 0;
    // Adding count - 1 steps back without going negative: with ten picks, Down from 0 gives 9. A
    // character not in picks_ counts as the first.
    at = (at + (pad.directionChange == kDirectionUp ? 1 : count - 1)) % count;
    text_[static_cast<size_t>(cursor_)] = picks_[at];
  }
}

}  // namespace morkvale
