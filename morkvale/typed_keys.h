// The characters typed on a PC keyboard, for the pages that take text (an address, a name). The
// handheld has no keyboard: nothing is ever typed there.
#pragma once

#include <SDL/SDL.h>

#include <string>

namespace morkvale {

class TypedKeys {
 public:
  // The characters whose keys went down since the last call: letters (capitals with a shift key
  // held), digits, blank, '-', '.' and ':' (also on the semicolon's key).
  std::string Take();

 private:
  static constexpr int kKeys = 42;
  bool down_[kKeys] = {};
};

}  // namespace morkvale
