// The generator's frontier list (see frontier.h for why it is not a plain array).
#include "quarn/frontier.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

namespace quarn {

namespace {
// Every GrowWall appends at most four cells and a cell becomes a wall only once per level.
constexpr int kMostAppends = 4 * kGridSide * kGridSide;
static_assert(kMostAppends <= std::numeric_limits<uint16_t>::max() + 1, "append numbers fit 16 bits");
}  // namespace

Frontier::Frontier()
    : cells_(kMostAppends),
      nextSame_(kMostAppends),
      order_(kMostAppends),
      head_(kGridSide * kGridSide, kNone),
      tail_(kGridSide * kGridSide, kNone) {}

void Frontier::Clear() {
  for (int i = 0; i < appended_; ++i) head_[CellKey(cells_[i].x, cells_[i].y)] = kNone;
  appended_ = 0;
  size_ = 0;
}

void Frontier::Append(int x, int y) {
  if (appended_ >= kMostAppends) return;  // cannot happen in a level; keeps the arrays safe
  const int number = appended_++;
  cells_[number] = Cell{x, y};
  nextSame_[number] = kNone;
  order_[size_++] = static_cast<Number>(number);
  const int key = CellKey(x, y);
  if (head_[key] == kNone) {
    head_[key] = number;
  } else {
    nextSame_[tail_[key]] = number;
  }
  tail_[key] = number;
}

void Frontier::RemoveFirst(int x, int y, int hint) {
  const int key = CellKey(x, y);
  const int number = head_[key];
  if (number == kNone) return;
  head_[key] = nextSame_[number];
  Number* begin = order_.data();
  Number* end = begin + size_;
  Number* at = (hint >= 0 && hint < size_ && begin[hint] == number)
                   ? begin + hint
                   : std::lower_bound(begin, end, static_cast<Number>(number));
  std::memmove(at, at + 1, static_cast<std::size_t>(end - at - 1) * sizeof(Number));
  --size_;
}

}  // namespace quarn
