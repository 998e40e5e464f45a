// This machine's own addresses, from its network interfaces (not in a web page: net_browser.cpp).
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include "morkvale/host_addresses.h"

namespace morkvale {

std::vector<std::string> HostAddresses() {
  std::vector<InterfaceAddress> interfaces;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) == 0) {
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
      // An entry may carry no address at all, so the null check comes before the family is read;
      // AF_UNSPEC then skips it.
      const int family = i->ifa_addr ? i->ifa_addr->sa_family : AF_UNSPEC;
      if (family != AF_INET && family != AF_INET6) continue;
      const void* address = family == AF_INET
                                ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr)
                                : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr);
      char text[INET6_ADDRSTRLEN] = {};
      if (!inet_ntop(family, address, text, sizeof text)) continue;
      InterfaceAddress a;
      a.text = text;
      a.ipv4 = family == AF_INET;
      a.loopback = (i->ifa_flags & IFF_LOOPBACK) != 0;
      a.up = (i->ifa_flags & IFF_UP) != 0;
      interfaces.push_back(a);
    }
    // The texts were copied into strings, so nothing in interfaces points into the freed list.
    freeifaddrs(list);
  }
  // Zeroed, and offered one byte short, so a name cut to fit still ends in a NUL.
  char name[256] = {};
  const bool named = gethostname(name, sizeof name - 1) == 0;
  // A failed interface query arrives here as an empty list and a failed name query as an empty
  // name; with both, the result is 127.0.0.1.
  return ChooseHostAddresses(interfaces, named ? name : "");
}

}  // namespace morkvale
