// The right-hand item column of the in-game menu, option menu, card shop and rules screen.
#include "brenvik/menu_kit.h"

#include "brenvik/display.h"
#include "brenvik/kit/drawing.h"
#include "brenvik/kit/screen_runner.h"

namespace brenvik {

namespace {
// The hand stands 20 pixels left of the item text and, through kCursorAbove, 2 pixels above its
// line.
constexpr int kItemX = 260, kCursorX = 240;
constexpr int kFirstItemY = 14, kItemStep = 20, kCursorAbove = 2;
}  // namespace

int ItemCount(const char* const (&slots)[kColumnSlots]) {
  int count = 0;
  for (const char* item : slots) count += item != nullptr ? 1 : 0;
  return count;
}

void DrawItemColumn(Display& display, const char* const (&slots)[kColumnSlots], int cursor) {
  int seen = 0;
  for (int slot = 0; slot < kColumnSlots; ++slot) {
    if (slots[slot] == nullptr) continue;
    // The row follows the slot, not the count of items drawn, so a null slot leaves its gap: slot
    // 4 lands at y 94.
    const int y = kFirstItemY + kItemStep * slot;
    display.DrawText(kItemX, y, slots[slot]);
    // The cursor counts drawn items only. With "Buy", "Talk", null, null, "Back", cursor 3 matches
    // slot 4 and the hand goes to y 92.
    if (++seen == cursor) display.DrawMenuCursor(kCursorX, y - kCursorAbove);
  }
}

void RunPlainScreen(Display& display, bool (*closes)(const SDL_Event&), const std::function<void()>& draw) {
  ModalScreen plain;
  plain.screenshot = display.ScreenshotKey();
  plain.close = display.CloseQuestion();
  plain.input = [closes](const SDL_Event& e) { return closes(e) ? Go::Leave : Go::On; };
  plain.frame = [&draw] {
    draw();
    return Go::On;
  };
  RunScreen(display.Screen(), kMenuFrameMs, plain);
}

}  // namespace brenvik
