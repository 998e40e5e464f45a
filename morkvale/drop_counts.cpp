// The messages one side of network play dropped, by why.
#include "morkvale/drop_counts.h"

namespace morkvale {

// Sums dropped-message tallies cause by cause and words them as one line of text, empty when the
// total is zero.
void DropCounts::Add(const DropCounts& other) {
  unreadable += other.unreadable;
  malformed += other.malformed;
  unexpected += other.unexpected;
  stale += other.stale;
}

// With 2 malformed and 1 stale, a total of 3, the text is "dropped 3 messages: 2 malformed, 1
// stale".
std::string DropCounts::Describe() const {
  const uint64_t total = Total();
  if (total == 0) return "";
  const struct {
    uint64_t count;
    const char* kind;
  } kinds[] = {{unreadable, "unreadable"},
               {malformed, "malformed"},
               {unexpected, "unexpected"},
               {stale, "stale"}};
  std::string text = "dropped " + std::to_string(total) + (total == 1 ? " message:" : " messages:");
  const char* separator = " ";
  for (const auto& k : kinds) {
    if (k.count == 0) continue;
    text += separator + std::to_string(k.count) + " " + k.kind;
    // Switched only after a kind is written, so skipped zero counts leave no stray comma.
    separator = ", ";
  }
  return text;
}

}  // namespace morkvale
