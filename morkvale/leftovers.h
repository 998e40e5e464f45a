// What a morkvale killed in the middle of a write left behind: the temporary files beside its
// settings, its last address and its recordings, removed at the next start.
#pragma once

namespace morkvale {

// Removes the temporary files of morkvale's own earlier writes that are older than this process
// (a write running now in another morkvale keeps its file), and nothing else.
void RemoveLeftovers();

}  // namespace morkvale
