// The Trumps hand's list operations.
#include "brenvik/duel/hand.h"

namespace brenvik {

// Keeps a hand's cards in a linked list that owns its nodes, with one cursor for the card in play.
// Appending puts the cursor on the tail, stepping walks it towards the head, and inserting and
// erasing work where it stands. Head, tail and cursor are null together, exactly when the hand is
// empty.
Hand::~Hand() { Clear(); }

void Hand::Clear() {
  Node* node = head_;
  while (node != nullptr) {
    Node* next = node->next;
    delete node;
    node = next;
  }
  head_ = tail_ = cursor_ = nullptr;
  count_ = 0;
}

void Hand::PushBack(int32_t card) {
  Node* node = new Node{card, tail_, nullptr};
  if (tail_ != nullptr) {
    tail_->next = node;
  } else {
    head_ = node;
  }
  tail_ = node;
  cursor_ = tail_;
  ++count_;
}

void Hand::StepBack() {
  if (cursor_ == nullptr) return;
  cursor_ = cursor_->prev != nullptr ? cursor_->prev : tail_;
}

void Hand::InsertBeforeCursor(int32_t card) {
  if (cursor_ == nullptr) {
    PushBack(card);
    return;
  }
  Node* node = new Node{card, cursor_->prev, cursor_};
  if (cursor_->prev != nullptr) {
    cursor_->prev->next = node;
  } else {
    head_ = node;
  }
  cursor_->prev = node;
  ++count_;
  // In 5, 7, 9 with the cursor on 9, inserting 3 gives 5, 7, 3, 9 and leaves the cursor on 7.
  cursor_ = node->prev != nullptr ? node->prev : tail_;
}

void Hand::EraseCursor() {
  Node* node = cursor_;
  if (node == nullptr) return;
  if (node->prev != nullptr) {
    node->prev->next = node->next;
  } else {
    head_ = node->next;
  }
  if (node->next != nullptr) {
    node->next->prev = node->prev;
  } else {
    tail_ = node->prev;
  }
  // The tail is already updated here, so erasing the only card leaves the cursor null.
  cursor_ = node->next != nullptr ? node->next : tail_;
  delete node;
  --count_;
}

int32_t Hand::Current() const { return cursor_ != nullptr ? cursor_->card : -1; }

int Hand::Cards(int32_t* out, int max) const {
  int n = 0;
  for (const Node* node = head_; node != nullptr; node = node->next) {
    if (n < max) out[n] = node->card;
    ++n;
  }
  return n;
}

}  // namespace brenvik
