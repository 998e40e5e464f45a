// The characters typed on a PC keyboard, for the pages that take text (an address, a name). The
// handheld has no keyboard: nothing is ever typed there.
#pragma once

#include <string>

namespace morkvale {

// The characters whose keys went down since the last call, in the order they were typed:
// letters (capitals with a shift key held), digits, blank, '-', '.' and ':' (also on the
// semicolon's key).
std::string TakeTypedKeys();

}  // namespace morkvale
