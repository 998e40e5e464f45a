// The messages one side of network play dropped, counted by why, for its log and the tests.
#pragma once

#include <cstdint>
#include <string>

namespace morkvale {

struct DropCounts {
  uint64_t unreadable = 0;    // ENet could not take what arrived (a socket error)
  uint64_t malformed = 0;     // of a type this side reads, refused by its reader or naming another slot
  uint64_t unexpected = 0;    // of a type this side does not read at that point of the game, or
                              // from a peer already refused
  uint64_t stale = 0;         // older than one already taken, or a view repeated

  uint64_t Total() const { return unreadable + malformed + unexpected + stale; }
  void Add(const DropCounts& other);
  // "dropped 3 messages: 2 malformed, 1 stale", naming only the kinds that occurred; "" for none.
  std::string Describe() const;
};

}  // namespace morkvale
