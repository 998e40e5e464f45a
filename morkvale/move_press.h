// A press of the pad's direction and the move it leaves waiting for the next turn, the same rule
// for a local player (the move waits in the slot's mailbox) and a joined one (it waits on the
// host). A press moves once per turn it lasts through, and at least once: while a direction is
// held its move waits; once a turn has taken a move from the press, letting go drops the move
// waiting since, so a tap across a turn moves one cell, not two. Turning to another direction
// without letting go is a new press: it moves at least once too.
#pragma once

#include <cstdint>

#include "morkvale/pad.h"

namespace morkvale {

// The move code of the pad's direction: 0 for none, else the direction + 1.
inline uint8_t MoveCodeOf(const PadRecord& pad) {
  return pad.direction < kDirections ? static_cast<uint8_t>(pad.direction + 1) : 0;
}

class MovePress {
 public:
  // One frame: the move code of the direction held in it (0: none).
  void Frame(uint8_t heldCode);
  // A turn has taken the waiting move.
  void Taken();
  bool Waiting() const { return waiting_; }
  // The waiting move's code (0 when none waits).
  uint8_t Code() const { return waiting_ ? code_ : 0; }

 private:
  uint8_t held_ = 0;      // the code held in the last frame
  bool stepped_ = false;  // a turn has taken a move of the press held now
  bool waiting_ = false;
  uint8_t code_ = 0;
};

}  // namespace morkvale
