// The MULTIPLAYER GAME page: items, the address entry, the shared game's roster.
#include "morkvale/net_page.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "morkvale/net_client.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/paths.h"

namespace morkvale {

namespace {

constexpr int kItems = 3;
constexpr const char* kItemTexts[kItems] = {" HOST GAME  ", " JOIN GAME  ", " BACK       "};
// Item 1, JOIN GAME, has no constant: TakeChoice reaches it when neither of these two matches.
constexpr int kHostItem = 0, kBackItem = 2;
constexpr int kUnusedColor = 130;  // an empty slot of the roster: colour 2, eight levels darker
constexpr int kRosterRow = kPageInfoRow + 2;  // below the shared game's one or two lines

}  // namespace

// The message is left alone, so a reason set before the page opens is still shown.
void NetPage::Open(const std::string& lastAddress) {
  selected_ = 0;
  entering_ = false;
  address_.Start(lastAddress.empty() ? "127.0.0.1" : lastAddress);
}

// Input is taken before drawing, so the frame already shows its effect. With no cells to draw on,
// the pad and typed text of that frame are not looked at.
NetPage::Action NetPage::Frame(Console& console, int cols, int rows, const PadRecord& pad, const std::string& typed,
                               uint32_t frameCount, const SharedGame& shared) {
  if (cols <= 0 || rows <= 0) return Action::None;
  const Action action = entering_ ? TakeAddress(pad, typed) : TakeChoice(pad);
  Draw(console, cols, rows, frameCount, shared);
  // While an address is entered the cursor follows the text, on the same row where Draw puts the
  // field; a Cursor() of -1 lands one column left of it. Otherwise it rests in the bottom right
  // corner.
  console.PlaceCursor(entering_ ? kPageLeftColumn + address_.Cursor() : cols - 1, entering_ ? kPageInfoRow + 9 : rows - 1);
  return action;
}

// The selection moves before A is read, so pressing both in one frame chooses the item just
// reached. Choosing JOIN GAME returns None and only opens the address field.
NetPage::Action NetPage::TakeChoice(const PadRecord& pad) {
  selected_ = MoveSelection(selected_, kItems, pad);
  if (!pad.pressed[kSlotA]) return Action::None;
  message_.clear();
  if (selected_ == kHostItem) return Action::Host;
  if (selected_ == kBackItem) return Action::Back;
  entering_ = true;
  return Action::None;
}

NetPage::Action NetPage::TakeAddress(const PadRecord& pad, const std::string& typed) {
  // Typed characters go in before the buttons are read, so text arriving in the same frame as A is
  // part of the address.
  address_.Take(pad, typed);
  // L is tested before A and wins when both are pressed; the text stays for the next time the
  // field opens.
  if (pad.pressed[kSlotL]) {
    entering_ = false;
    return Action::None;
  }
  if (!pad.pressed[kSlotA]) return Action::None;
  std::string host;
  uint16_t port = 0;
  // The host and port are split here only to check them; the caller gets the text through
  // Address(). A bad address leaves the field open so it can be corrected.
  if (!SplitAddress(address_.Text(), &host, &port)) {
    message_ = "not an address: " + address_.Text();
    return Action::None;
  }
  entering_ = false;
  message_.clear();
  return Action::Join;
}

void NetPage::Draw(Console& console, int cols, int rows, uint32_t frameCount, const SharedGame& shared) const {
  DrawPageBackground(console, cols, rows, frameCount, kNetPageTitle);
  char line[64];
  const int row = kPageInfoRow;
  switch (shared.kind) {
    case SharedGame::Kind::None:
      console.Write(kPageLeftColumn, row, "no shared game", kPageInfoColor);
      break;
    case SharedGame::Kind::Hosting: {
      // The first address with the port, as a friend types it; the others after it, as they fit.
      const std::string first = shared.hostAddresses.empty() ? "UDP port" : shared.hostAddresses[0] + ":";
      // Text longer than the 64-byte buffer is cut by snprintf, here and in the lines below.
      std::snprintf(line, sizeof line, "hosting on %s%u", first.c_str(), shared.port);
      console.Write(kPageLeftColumn, row, line, kPageInfoColor);
      std::string others;
      for (size_t i = 1; i < shared.hostAddresses.size(); ++i) {
        const std::string next = (others.empty() ? "also " : others + ", ") + shared.hostAddresses[i];
        // A margin is kept on both sides: 40 columns leave 36 characters. The list stops at the
        // first address that does not fit, even if a shorter one follows, which keeps the order
        // best first.
        if (static_cast<int>(next.size()) > cols - 2 * kPageLeftColumn) break;
        others = next;
      }
      console.Write(kPageLeftColumn, row + 1, others.c_str(), kPageInfoColor);
      break;
    }
    case SharedGame::Kind::Joining:
    case SharedGame::Kind::Joined:
      std::snprintf(line, sizeof line, "%s %s:%u", shared.kind == SharedGame::Kind::Joined ? "joined" : "joining",
                    shared.address.c_str(), shared.port);
      console.Write(kPageLeftColumn, row, line, kPageInfoColor);
      break;
  }
  // Slot s keeps row kRosterRow + s whether or not anyone is in it, so players do not shift when
  // one leaves. Names are padded to kPlayerNameLength to line up the last column.
  for (int s = 0; s < kClientSlots && shared.kind != SharedGame::Kind::None; ++s) {
    const std::string name = ShownName(shared.present[s] ? shared.name[s].c_str() : "", s);
    if (!shared.present[s])
      std::snprintf(line, sizeof line, "%-*s  -", kPlayerNameLength, name.c_str());
    else if (s == shared.ownSlot)
      std::snprintf(line, sizeof line, "%-*s  you", kPlayerNameLength, name.c_str());
    else
      std::snprintf(line, sizeof line, "%-*s  %u ms", kPlayerNameLength, name.c_str(), shared.roundTripMs[s]);
    console.Write(kPageLeftColumn, kRosterRow + s, line, shared.present[s] ? kPageTextColor : kUnusedColor);
  }
  if (entering_) {
    console.Write(kPageLeftColumn, kPageInfoRow + 7, "host address:", kPageInfoColor);
    std::snprintf(line, sizeof line, "%-*s", kAddressLength, address_.Text().c_str());
    console.Write(kPageLeftColumn, kPageInfoRow + 9, line, kPageTextColor);
    // All 21 cells get the background, so the field shows its full width even when the address is
    // short.
    for (int x = 0; x < kAddressLength; ++x) console.SetBackground(kPageLeftColumn + x, kPageInfoRow + 9, 0);
    console.Write(kPageLeftColumn, kPageInfoRow + 11, "up/down pick  left/right move", kPageInfoColor);
    console.Write(kPageLeftColumn, kPageInfoRow + 12, "A join  SELECT delete  L back", kPageInfoColor);
  }
  // Two rows above the first item: with 30 rows the items begin on row 21 and the message stands
  // on row 19.
  if (!message_.empty()) console.Write(kPageLeftColumn, rows - kPageItemsFromBottom - 2, message_.c_str(), kPageMessageColor);
  DrawPageItems(console, cols, rows, kItemTexts, kItems, selected_, !entering_, frameCount);
}

// The size limit of kAddressLength + 2 leaves room for the longest address and a line ending of
// two characters, which is stripped before the check.
std::string ReadLastAddress() {
  const std::string path = platform::ReadPath(kLastAddressFile);
  std::string text, reason;
  // Bounded and regular files only: a pipe or a device put there never holds the page.
  if (!platform::ReadSmallFile(path, kAddressLength + 2, &text, &reason)) {
    // Having no file yet is normal and stays silent. The test compares message texts, so it
    // depends on ReadSmallFile giving the strerror wording as its reason.
    if (reason != std::strerror(ENOENT))
      std::fprintf(stderr, "morkvale: cannot read %s: %s\n", path.c_str(), reason.c_str());
    return "";
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  std::string host;
  uint16_t port = 0;
  // An empty file passes the character test, as it holds no wrong character, and is then refused
  // by SplitAddress for its empty host.
  if (text.find_first_not_of(kAddressCharacters) != std::string::npos || !SplitAddress(text, &host, &port)) {
    std::fprintf(stderr, "morkvale: cannot read %s: not an address\n", path.c_str());
    return "";
  }
  return text;
}

bool SaveLastAddress(const std::string& address) {
  const std::string path = platform::WritePath(kLastAddressFile);
  std::string reason;
  // The newline added here is the one ReadLastAddress strips.
  if (platform::ReplaceFile(path, address + "\n", &reason)) return true;
  std::fprintf(stderr, "morkvale: cannot write %s: %s\n", path.c_str(), reason.c_str());
  return false;
}

}  // namespace morkvale
