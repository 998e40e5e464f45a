// The MULTIPLAYER GAME page of the main menu, drawn like the menu: HOST GAME, JOIN GAME and BACK;
// JOIN asks for the host's address, typed on a PC keyboard or picked with the pad, and offers the
// last one used. Beside the items the page shows the shared game: the address and port (a host's
// own addresses, for its friends to join), the players present by name and each one's round-trip
// time, and the last message (a refusal, a lost connection).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "morkvale/console.h"
#include "morkvale/mailboxes.h"
#include "morkvale/menu_page.h"
#include "morkvale/pad.h"

namespace morkvale {

constexpr const char kNetPageTitle[] = "MULTIPLAYER GAME";
constexpr const char* kLastAddressFile = "last_address.cfg";  // among the player's files
constexpr int kAddressLength = 21;                            // "255.255.255.255:65535"
// What a pad picks from, in order, at the address's cursor.
constexpr const char kAddressCharacters[] = "0123456789.:";

// The shared game as the page shows it.
struct SharedGame {
  enum class Kind { None, Hosting, Joining, Joined };
  Kind kind = Kind::None;
  std::string address;  // the joined host, or "" for the host's own port
  uint16_t port = 0;
  std::vector<std::string> hostAddresses;  // hosting: where friends join this machine, best first
  int ownSlot = -1;
  bool present[kClientSlots] = {};
  uint16_t roundTripMs[kClientSlots] = {};
  std::string name[kClientSlots];  // each present player's name, "" for none
};

class NetPage {
 public:
  enum class Action { None, Back, Host, Join };

  // A fresh visit, the address field holding `lastAddress`.
  void Open(const std::string& lastAddress);
  void SetMessage(const std::string& message) { message_ = message; }
  const std::string& Message() const { return message_; }
  // One frame: draws the page (cols x rows cells) and takes the pad's input and the characters
  // typed on a keyboard in this frame ("" on the handheld).
  Action Frame(Console& console, int cols, int rows, const PadRecord& pad, const std::string& typed,
               uint32_t frameCount, const SharedGame& shared);
  bool EnteringAddress() const { return entering_; }
  int Selected() const { return selected_; }
  const std::string& Address() const { return address_.Text(); }

 private:
  Action TakeChoice(const PadRecord& pad);
  Action TakeAddress(const PadRecord& pad, const std::string& typed);
  void Draw(Console& console, int cols, int rows, uint32_t frameCount, const SharedGame& shared) const;

  int selected_ = 0;
  bool entering_ = false;
  TextEntry address_{kAddressCharacters, kAddressLength};
  std::string message_;
};

// The remembered address from the player's files: "" when there is none or it is not one (a file
// that is there but cannot be read, is no regular file, is too large or holds no address is named
// on standard error).
std::string ReadLastAddress();
// Keeps the address among the player's files, replacing the file in one step; a failure is named
// on standard error, with the file and why.
bool SaveLastAddress(const std::string& address);

}  // namespace morkvale
