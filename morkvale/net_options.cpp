// morkvale's own command-line words for network play.
#include "morkvale/net_options.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "morkvale/net_client.h"

namespace morkvale {

namespace {

// Five digits at most keep the value small enough for strtol, and the range test then refuses
// 70000. 0 passes, and port is written only on success.
bool IsPort(const char* word, uint16_t* port) {
  if (!word || !*word || std::strlen(word) > 5 || std::strspn(word, "0123456789") != std::strlen(word)) return false;
  const long value = std::strtol(word, nullptr, 10);
  if (value > 65535) return false;
  *port = static_cast<uint16_t>(value);
  return true;
}

}  // namespace

std::vector<platform::OwnOption> NetOptionWords() {
  constexpr long long kHighestPort = 65535;
  platform::OwnOption host{"-host", "PORT", 0, kHighestPort};
  host.optionalValue = true;
  platform::OwnOption server{"-server", "PORT", 0, kHighestPort};
  server.optionalValue = true;
  return {host, server, {"-join", "HOST[:PORT]"}, {"-password", "WORD"}, {"-record-views", "FILE"}};
}

std::string WorkingDirectory() {
  char buffer[4096];
  // A path that does not fit the buffer makes getcwd fail, which also gives ".".
  return getcwd(buffer, sizeof buffer) ? buffer : ".";
}

// The words are gathered in a local NetPlay and copied out at the very end, so *play is untouched
// when this returns false.
bool ReadNetOptions(int argc, char** argv, NetPlay* play, std::string* error, const std::string& startDir) {
  NetPlay read;
  for (int i = 1; i < argc; ++i) {
    const char* word = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    NetRole role = NetRole::Alone;
    if (std::strcmp(word, "-host") == 0) role = NetRole::Host;
    if (std::strcmp(word, "-server") == 0) role = NetRole::Server;
    if (std::strcmp(word, "-join") == 0) role = NetRole::Join;
    if (std::strcmp(word, "-password") == 0) {
      if (!next || std::strlen(next) == 0 || std::strlen(next) >= static_cast<size_t>(kPasswordSize)) {
        *error = "-password needs a word of 1 to " + std::to_string(kPasswordSize - 1) + " characters";
        return false;
      }
      read.password = next;
      ++i;
      continue;
    }
    if (std::strcmp(word, "-record-views") == 0) {
      if (!next || std::strlen(next) == 0) {
        *error = "-record-views needs a FILE";
        return false;
      }
      // An absolute FILE stands as it is; "views.bin" with startDir "/home/me" becomes
      // "/home/me/views.bin".
      read.viewsFile = next[0] == '/' || startDir.empty() ? next : startDir + "/" + next;
      ++i;
      continue;
    }
    // Words not known here are passed over without an error, since the platform checks the whole
    // line.
    if (role == NetRole::Alone) continue;
    // This refuses a repeated role as well, such as -host given twice.
    if (read.role != NetRole::Alone) {
      *error = std::string(word) + ": only one of -host, -join and -server";
      return false;
    }
    read.role = role;
    if (role == NetRole::Join) {
      if (!next || !SplitAddress(next, &read.host, &read.port)) {
        *error = "-join needs HOST or HOST:PORT";
        return false;
      }
      ++i;
    } else if (IsPort(next, &read.port)) {
      // The port is skipped only if it was one. In "-host -password x" the next word is no port,
      // so the default stays and the loop reads -password as usual.
      ++i;
    }
  }
  // Tested after the loop because -record-views may come before -join.
  if (!read.viewsFile.empty() && read.role != NetRole::Join) {
    *error = "-record-views: only a joiner (-join) receives views";
    return false;
  }
  *play = read;
  return true;
}

}  // namespace morkvale
