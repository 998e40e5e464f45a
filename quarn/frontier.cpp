// The generator's frontier list (see frontier.h for why it is not a plain array).
#include "quarn/frontier.h"

#include <algorithm>

namespace quarn {

Frontier::Frontier() : list_(kMostAppends), count_(kCellKeys, 0) {}

// Only cells still listed have a count to undo, and a grown maze leaves none.
void Frontier::Clear() {
  for (int i = 0; i < size_; ++i) count_[At(i)] = 0;
  first_ = 0;
  size_ = 0;
}

int Frontier::FindFirst(int key) const {
  const Key* const begin = list_.data() + first_;
  return static_cast<int>(std::find(begin, begin + size_, static_cast<Key>(key)) - begin);
}

}  // namespace quarn
