// One Trumps player's hand: a doubly linked list of card indices with a cursor on the card in play.
#pragma once

#include <cstdint>

namespace brenvik {

class Hand {
 public:
  Hand() = default;
  ~Hand();
  Hand(const Hand&) = delete;
  Hand& operator=(const Hand&) = delete;

  // Appends at the tail; the cursor rests on the tail, where play starts.
  void PushBack(int32_t card);
  // The cursor moves towards the head, from the head back round to the tail.
  void StepBack();
  // Links a card in just before the cursor; the cursor then moves to the card before the new one
  // (or the tail when the new card became the head).
  void InsertBeforeCursor(int32_t card);
  // Unlinks and frees the cursor's card; the cursor moves to the card after it, or to the new
  // tail when the tail was taken.
  void EraseCursor();
  // Frees every card.
  void Clear();

  int32_t Current() const;  // the cursor's card; -1 in an empty hand
  int32_t Count() const { return count_; }
  // The cards from head to tail, for inspection; at most max written, the count returned.
  int Cards(int32_t* out, int max) const;

 private:
  struct Node {
    int32_t card;
    Node* prev;
    Node* next;
  };
  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  Node* cursor_ = nullptr;
  int32_t count_ = 0;
};

}  // namespace brenvik
