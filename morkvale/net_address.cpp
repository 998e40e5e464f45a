// Reading a host's address as the player writes it, HOST or HOST:PORT.
#include <cstdlib>
#include <string>

#include "morkvale/net_client.h"

namespace morkvale {

bool SplitAddress(const std::string& text, std::string* host, uint16_t* port) {
  const size_t colon = text.rfind(':');
  *port = kDefaultPort;
  *host = text.substr(0, colon);
  if (host->empty()) return false;
  if (colon == std::string::npos) return true;
  const std::string digits = text.substr(colon + 1);
  if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  const long value = std::strtol(digits.c_str(), nullptr, 10);
  if (value < 1 || value > 65535) return false;
  *port = static_cast<uint16_t>(value);
  return true;
}

}  // namespace morkvale
