// morkvale's own command-line words for network play: "-host [PORT]", "-join HOST[:PORT]",
// "-server [PORT]" and "-password WORD". The platform's words are left to the platform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "morkvale/wire_format.h"
#include "platform/program.h"

namespace morkvale {

enum class NetRole { Alone, Host, Join, Server };

struct NetPlay {
  NetRole role = NetRole::Alone;
  uint16_t port = kDefaultPort;  // the port to open (host, server; 0: any free one) or to join
  std::string host;              // the host to join
  std::string password;          // "" : none
};

constexpr const char* kNetOptionsHelp =
    "  -host [PORT]       play and let up to three friends join (UDP port, default 27960)\n"
    "  -join HOST[:PORT]  play in the dungeon HOST shares\n"
    "  -server [PORT]     run a dungeon for four remote players, without a window\n"
    "  -password WORD     host or server: refuse joiners without WORD; join: give WORD\n";

// The words above, for the platform's check of the whole command line.
std::vector<platform::OwnOption> NetOptionWords();

// False, with `error` naming the word, for a missing or bad value, a second role or a password
// longer than a joiner can send.
bool ReadNetOptions(int argc, char** argv, NetPlay* play, std::string* error);

}  // namespace morkvale
