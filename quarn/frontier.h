// The generator's frontier: an ordered list of cells (duplicates allowed) with index lookup.
#pragma once

#include <cstdint>
#include <vector>

#include "quarn/level.h"

namespace quarn {

// Behaves exactly like a plain array of cells in which "remove" means "remove the first
// occurrence" and shifts the tail. Finding that first occurrence by scanning made the N = 99
// maze cost several times the handheld's frame budget, so every cell keeps a queue of its own
// entries, oldest first: the head of the queue is always the cell's first occurrence, and its
// place in the list is found by binary search over the entries' append numbers.
class Frontier {
 public:
  struct Cell {
    int32_t x;
    int32_t y;
  };

  Frontier();

  void Clear();
  int Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  void Append(int x, int y);
  // The entry at list index `index` (0 <= index < Size()).
  Cell At(int index) const { return cells_[order_[index]]; }
  // Removes the first occurrence of (x, y); nothing when it is absent. `hint` is a list index
  // where that occurrence may stand (it is checked), saving the search when it does.
  void RemoveFirst(int x, int y, int hint = -1);

 private:
  using Number = uint16_t;  // append number of an entry
  static constexpr int kNone = -1;
  static int CellKey(int x, int y) { return x * kGridSide + y; }

  std::vector<Cell> cells_;       // by append number: the entry's cell
  std::vector<int32_t> nextSame_; // by append number: the next entry of the same cell, or kNone
  std::vector<Number> order_;     // the list itself: append numbers of present entries, ascending
  std::vector<int32_t> head_;     // per cell: append number of its first occurrence, or kNone
  std::vector<int32_t> tail_;     // per cell: append number of its last occurrence
  int appended_ = 0;
  int size_ = 0;
};

}  // namespace quarn
