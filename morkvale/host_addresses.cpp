// The addresses friends join this machine at.
#include "morkvale/host_addresses.h"

#include <algorithm>

namespace morkvale {

std::vector<std::string> ChooseHostAddresses(const std::vector<InterfaceAddress>& interfaces,
                                             const std::string& hostName) {
  std::vector<std::string> chosen;
  for (const InterfaceAddress& a : interfaces) {
    if (!a.ipv4 || a.loopback || !a.up || a.text.empty()) continue;
    // Searching the list so far keeps the first-seen order: an address found on two interfaces
    // stays at its first place.
    if (std::find(chosen.begin(), chosen.end(), a.text) == chosen.end()) chosen.push_back(a.text);
  }
  if (chosen.empty()) chosen.push_back(hostName.empty() ? "127.0.0.1" : hostName);
  return chosen;
}

std::string JoinAtLine(const std::vector<std::string>& addresses, uint16_t port) {
  std::string line = "friends join at";
  // A space before the first address, a comma and space before later ones; an empty list leaves
  // just "friends join at".
  const char* separator = " ";
  for (const std::string& address : addresses) {
    line += separator + address + ":" + std::to_string(port);
    separator = ", ";
  }
  return line;
}

}  // namespace morkvale
