// morkvale's own command-line words for network play: "-host [PORT]", "-join HOST[:PORT]",
// "-server [PORT]" and "-password WORD", and the developer's "-record-views FILE". The platform's
// words are left to the platform.
#pragma once

#include <cstddef>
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
  std::string viewsFile;         // join: where the views received are written at the end ("" : nowhere)
};

// The most bytes -record-views keeps: over an hour of turns. Later views are not written.
constexpr size_t kMostRecordedViewBytes = size_t{4} << 20;

constexpr const char* kNetOptionsHelp =
    "  -host [PORT]       play and let up to three friends join (UDP port, default 27960)\n"
    "  -join HOST[:PORT]  play in the dungeon HOST shares\n"
    "  -server [PORT]     run a dungeon for four remote players, without a window\n"
    "  -password WORD     host or server: refuse joiners without WORD; join: give WORD\n"
    "  -record-views FILE join: write every view received, byte for byte and in order, to FILE\n"
    "                     when the game ends (tests)\n";

// The words above, for the platform's check of the whole command line.
std::vector<platform::OwnOption> NetOptionWords();

// False, with `error` naming the word, for a missing or bad value, a second role, a password
// longer than a joiner can send or -record-views without -join. A relative FILE is taken from
// `startDir` when one is given (the directory the program started in; the platform's start-up
// has entered the data directory since).
bool ReadNetOptions(int argc, char** argv, NetPlay* play, std::string* error, const std::string& startDir = "");

// The working directory ("." when the system does not say).
std::string WorkingDirectory();

}  // namespace morkvale
