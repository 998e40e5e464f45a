// The MULTIPLAYER GAME page: items, the address entry, the shared game's roster.
#include "morkvale/net_page.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "morkvale/net_client.h"
#include "platform/file_replace.h"
#include "platform/paths.h"

namespace morkvale {

namespace {

constexpr int kShadeGlyph = 176;
constexpr int kBandColor = 8;
constexpr int kTextColor = 1;
constexpr int kItemColor = 2;
constexpr int kInfoColor = 9;
constexpr int kMessageColor = 3;
constexpr int kLevelStep = 16;
constexpr int kTitleRow = 1;
constexpr int kLeftColumn = 2;
constexpr int kInfoRow = 4;
constexpr int kItemsFromBottom = 9;
constexpr int kItems = 3;
constexpr const char* kItemTexts[kItems] = {" HOST GAME  ", " JOIN GAME  ", " BACK       "};
constexpr int kHostItem = 0, kJoinItem = 1, kBackItem = 2;
constexpr int kSlotDelete = 9;  // SELECT, Backspace on a PC
constexpr int kSlotCancel = 4;  // L
constexpr uint8_t kDirectionRight = 2, kDirectionLeft = 6;

int Shade(int level, int color) { return level * kLevelStep + color; }

void WriteRightAligned(Console& console, int cols, int row, const char* text, int color, int background) {
  const int first = cols - static_cast<int>(std::strlen(text));
  console.Write(first, row, text, color);
  for (int x = first < 0 ? 0 : first; x < cols; ++x) console.SetBackground(x, row, static_cast<uint8_t>(background));
}

}  // namespace

void NetPage::Open(const std::string& lastAddress) {
  selected_ = 0;
  entering_ = false;
  address_ = lastAddress.empty() ? "127.0.0.1" : lastAddress;
  cursor_ = static_cast<int>(address_.size()) - 1;
}

NetPage::Action NetPage::Frame(Console& console, int cols, int rows, const PadRecord& pad, const std::string& typed,
                               uint32_t frameCount, const SharedGame& shared) {
  if (cols <= 0 || rows <= 0) return Action::None;
  const Action action = entering_ ? TakeAddress(pad, typed) : TakeChoice(pad);
  Draw(console, cols, rows, frameCount, shared);
  console.PlaceCursor(entering_ ? kLeftColumn + cursor_ : cols - 1, entering_ ? kInfoRow + 9 : rows - 1);
  return action;
}

NetPage::Action NetPage::TakeChoice(const PadRecord& pad) {
  if (pad.directionChange == kDirectionUp) selected_ = selected_ == 0 ? kItems - 1 : selected_ - 1;
  if (pad.directionChange == kDirectionDown) selected_ = selected_ == kItems - 1 ? 0 : selected_ + 1;
  if (!pad.pressed[kSlotA]) return Action::None;
  message_.clear();
  if (selected_ == kHostItem) return Action::Host;
  if (selected_ == kBackItem) return Action::Back;
  entering_ = true;
  return Action::None;
}

NetPage::Action NetPage::TakeAddress(const PadRecord& pad, const std::string& typed) {
  const int length = static_cast<int>(address_.size());
  for (const char c : typed) {
    if (!std::strchr(kAddressCharacters, c) || c == '\0' || length >= kAddressLength) continue;
    address_.insert(static_cast<size_t>(cursor_ + 1), 1, c);
    ++cursor_;
  }
  if (pad.pressed[kSlotDelete] && cursor_ >= 0 && !address_.empty()) {
    address_.erase(static_cast<size_t>(cursor_), 1);
    --cursor_;
  }
  if (pad.directionChange == kDirectionLeft && cursor_ > 0) --cursor_;
  if (pad.directionChange == kDirectionRight) {
    if (cursor_ + 1 >= static_cast<int>(address_.size()) && static_cast<int>(address_.size()) < kAddressLength)
      address_ += '0';  // the pad grows the address one picked character at a time
    if (cursor_ + 1 < static_cast<int>(address_.size())) ++cursor_;
  }
  if ((pad.directionChange == kDirectionUp || pad.directionChange == kDirectionDown) && cursor_ >= 0) {
    const char* found = std::strchr(kAddressCharacters, address_[static_cast<size_t>(cursor_)]);
    const int count = static_cast<int>(sizeof kAddressCharacters) - 1;
    int at = found ? static_cast<int>(found - kAddressCharacters) : 0;
    at = (at + (pad.directionChange == kDirectionUp ? 1 : count - 1)) % count;
    address_[static_cast<size_t>(cursor_)] = kAddressCharacters[at];
  }
  if (pad.pressed[kSlotCancel]) {
    entering_ = false;
    return Action::None;
  }
  if (!pad.pressed[kSlotA]) return Action::None;
  std::string host;
  uint16_t port = 0;
  if (!SplitAddress(address_, &host, &port)) {
    message_ = "not an address: " + address_;
    return Action::None;
  }
  entering_ = false;
  message_.clear();
  return Action::Join;
}

void NetPage::Draw(Console& console, int cols, int rows, uint32_t frameCount, const SharedGame& shared) const {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      console.Set(c, r, static_cast<uint8_t>(kShadeGlyph + ((c + r) & 1)),
                  static_cast<uint8_t>(Shade((frameCount / 2 + c / 2 + r / 4) % 16, kBandColor)), 0);
  console.Write(kLeftColumn, kTitleRow, kNetPageTitle, kTextColor);
  char line[64];
  int row = kInfoRow;
  switch (shared.kind) {
    case SharedGame::Kind::None:
      console.Write(kLeftColumn, row, "no shared game", kInfoColor);
      break;
    case SharedGame::Kind::Hosting:
      std::snprintf(line, sizeof line, "hosting on UDP port %u", shared.port);
      console.Write(kLeftColumn, row, line, kInfoColor);
      break;
    case SharedGame::Kind::Joining:
    case SharedGame::Kind::Joined:
      std::snprintf(line, sizeof line, "%s %s:%u", shared.kind == SharedGame::Kind::Joined ? "joined" : "joining",
                    shared.address.c_str(), shared.port);
      console.Write(kLeftColumn, row, line, kInfoColor);
      break;
  }
  for (int s = 0; s < kClientSlots && shared.kind != SharedGame::Kind::None; ++s) {
    if (!shared.present[s])
      std::snprintf(line, sizeof line, "player %d  -", s);
    else if (s == shared.ownSlot)
      std::snprintf(line, sizeof line, "player %d  you", s);
    else
      std::snprintf(line, sizeof line, "player %d  %u ms", s, shared.roundTripMs[s]);
    console.Write(kLeftColumn, row + 1 + s, line, shared.present[s] ? kTextColor : Shade(8, kItemColor));
  }
  if (entering_) {
    console.Write(kLeftColumn, kInfoRow + 7, "host address:", kInfoColor);
    std::snprintf(line, sizeof line, "%-*s", kAddressLength, address_.c_str());
    console.Write(kLeftColumn, kInfoRow + 9, line, kTextColor);
    for (int x = 0; x < kAddressLength; ++x) console.SetBackground(kLeftColumn + x, kInfoRow + 9, 0);
    console.Write(kLeftColumn, kInfoRow + 11, "up/down pick  left/right move", kInfoColor);
    console.Write(kLeftColumn, kInfoRow + 12, "A join  SELECT delete  L back", kInfoColor);
  }
  if (!message_.empty()) console.Write(kLeftColumn, rows - kItemsFromBottom - 2, message_.c_str(), kMessageColor);
  for (int k = 0; k < kItems; ++k) {
    const int itemRow = rows - kItemsFromBottom + k;
    if (itemRow < 0) continue;
    const bool selected = k == selected_ && !entering_;
    const int color = selected ? kTextColor : Shade(3 * (k > selected_ ? k - selected_ : selected_ - k), kItemColor);
    const int background = selected ? Shade((frameCount / 4) % 16, kBandColor) : 0;
    WriteRightAligned(console, cols, itemRow, kItemTexts[k], color, background);
  }
}

std::string ReadLastAddress() {
  const std::string path = platform::ReadPath(kLastAddressFile);
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kAddressLength + 2) return "";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "";
  char text[kAddressLength + 3] = {};
  const size_t read = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  std::string address(text, read);
  while (!address.empty() && (address.back() == '\n' || address.back() == '\r')) address.pop_back();
  std::string host;
  uint16_t port = 0;
  if (address.find_first_not_of(kAddressCharacters) != std::string::npos || !SplitAddress(address, &host, &port))
    return "";
  return address;
}

bool SaveLastAddress(const std::string& address) {
  return platform::ReplaceFile(platform::WritePath(kLastAddressFile), address + "\n");
}

}  // namespace morkvale
