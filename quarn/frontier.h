// The generator's frontier: an ordered list of cell keys (duplicates allowed) with index lookup.
#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>
#include <vector>

#include "quarn/level.h"

namespace quarn {

// Behaves exactly like a plain array of cells in which "remove" means "remove the first
// occurrence" and shifts the tail. The maze calls it some 7,000 times a level, so the hot paths
// are inline and cheap:
// - Every cell counts its entries. While a maze grows a cell is listed at most once (a cell that
//   may grow has exactly one wall beside it; a second wall beside it stops it growing, so it is
//   never queued again), and the generator removes the entry it picked: no search is needed
//   unless the cell is listed more than once, and then it is searched for from the start.
// - A removal shifts whichever side of the list is shorter: the list may start further into its
//   array.
class Frontier {
 public:
  Frontier();

  void Clear();
  int Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  void Append(int key) {
    assert(first_ + size_ < kMostAppends && "a level appends at most kMostAppends");
    list_[first_ + size_++] = static_cast<Key>(key);
    ++count_[key];
  }
  // The entry at list index `index` (0 <= index < Size()).
  int At(int index) const { return list_[first_ + index]; }
  // Removes the first occurrence of `key`; nothing when it is absent.
  void RemoveFirst(int key) {
    if (count_[key] == 0) return;
    --count_[key];
    RemoveIndex(FindFirst(key));
  }
  // Removes the first occurrence of the cell listed at `index` (0 <= index < Size()): that entry
  // itself unless the cell is listed more than once.
  void RemoveFirstOf(int index) {
    const int key = At(index);
    const int count = count_[key]--;
    RemoveIndex(count == 1 ? index : FindFirst(key));
  }

 private:
  using Key = uint16_t;
  static_assert(kCellKeys <= 0x10000, "cell keys fit 16 bits");
  // Every wall raised appends at most four cells and a cell becomes a wall only once per level.
  // The list never runs past the last append: it starts one further in only when an entry goes.
  static constexpr int kMostAppends = 4 * kGridSide * kGridSide;

  // The list index of the first entry of `key`, which is listed.
  int FindFirst(int key) const;
  void RemoveIndex(int index) {
    Key* const begin = list_.data() + first_;
    const int after = size_ - index - 1;
    if (index < after) {
      std::memmove(begin + 1, begin, static_cast<size_t>(index) * sizeof(Key));
      ++first_;
    } else {
      std::memmove(begin + index, begin + index + 1, static_cast<size_t>(after) * sizeof(Key));
    }
    --size_;
  }

  std::vector<Key> list_;   // the list is [first_, first_ + size_)
  std::vector<Key> count_;  // by cell key: how many entries the cell has
  int first_ = 0;
  int size_ = 0;
};

}  // namespace quarn
