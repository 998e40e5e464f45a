// The addresses friends join this machine at, for the hosting page and the host's log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morkvale {

// One address of one of the machine's network interfaces.
struct InterfaceAddress {
  std::string text;  // as written, "192.168.0.7"
  bool ipv4 = false;
  bool loopback = false;  // on an interface that loops back to this machine
  bool up = false;
};

// What a friend can join: the IPv4 addresses that are up and not the loopback, in the system's
// order, each once (ENet reaches IPv4 only); the machine's name when there is none, and the
// loopback when it has no name either.
std::vector<std::string> ChooseHostAddresses(const std::vector<InterfaceAddress>& interfaces,
                                             const std::string& hostName);
// The same for this machine, from its interfaces (none in a web page, which cannot host).
std::vector<std::string> HostAddresses();
// The host's log line naming them with the port: "friends join at 192.168.0.7:27960, 10.0.0.2:27960".
std::string JoinAtLine(const std::vector<std::string>& addresses, uint16_t port);

}  // namespace morkvale
