// A press of the pad's direction and the move it leaves for the next turn.
#include "morkvale/move_press.h"

namespace morkvale {

void MovePress::Frame(uint8_t heldCode) {
  if (heldCode != 0) {
    if (heldCode != held_) stepped_ = false;  // a new press, or a new direction
    waiting_ = true;
    code_ = heldCode;
  } else {
    // Let go: a press that has had its step drops the move it set again after that turn; a tap
    // no turn has taken yet keeps its move for the next one.
    if (stepped_) waiting_ = false;
    stepped_ = false;
  }
  held_ = heldCode;
}

void MovePress::Taken() {
  if (!waiting_) return;
  waiting_ = false;
  if (held_ != 0) stepped_ = true;
}

}  // namespace morkvale
