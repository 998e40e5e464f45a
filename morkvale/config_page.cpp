// The SYSTEM CONFIG page: the settings as items, the name entry, and the player's client.cfg.
#include "morkvale/config_page.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/file_replace.h"
#include "platform/paths.h"
#include "platform/platform.h"

namespace morkvale {

namespace {

// "WINDOW SCALE" is exactly 12 characters, so the longest label fills this column and the values
// line up behind it.
constexpr int kLabelWidth = 12;
// One item row takes 1 + 12 + 2 + kPlayerNameLength + 1 characters and the terminator; snprintf
// cuts a row that would not fit.
constexpr int kItemTextSize = 64;
constexpr const char* kLabels[ConfigPage::kItems] = {"FULL SCREEN", "WINDOW SCALE", "RECORDING",
                                                     "PLAYER NAME", "SAVE",         "BACK"};
// Two lines about the selected item.
constexpr const char* kHelp[ConfigPage::kItems][2] = {
    {"A, left or right: on or off", "from the next start (Alt+Enter: now)"},
    {"left or right: 1 to 8", "the PC's window, from the next start"},
    {"A, left or right: on or off", "records every game played"},
    {"A: change it", "shown to others in a shared dungeon"},
    {"A: keep these settings", "in client.cfg"},
    {"A, START or B: back", "without saving"},
};
// Draw writes the name field on this row and Frame puts the cursor there, so both must use the
// same constant.
constexpr int kNameRow = kPageInfoRow + 9;

const char* OnOff(bool on) { return on ? "on" : "off"; }

// Strips spaces only, not tabs. "  Al B " has its first other character at 2 and its last at 5, so
// 4 characters from 2 are kept: "Al B". Text of blanks alone returns early, because substr throws
// when it is given npos as its start.
std::string WithoutOuterBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Works on a copy, so changes stay in settings_ until the caller reads Settings(). The name entry
// needs no reset here, since TakeChoice starts it each time editing begins.
void ConfigPage::Open(const ClientConfig& saved) {
  settings_ = saved;
  selected_ = 0;
  editing_ = false;
  message_.clear();
}

// Input goes to one handler per frame, chosen by editing_ before either runs. The A press that
// opens the name entry is therefore not also read by TakeName as the press that finishes it.
// Drawing comes after input, so a change shows in the same frame.
ConfigPage::Action ConfigPage::Frame(Console& console, int cols, int rows, const PadRecord& pad,
                                     const std::string& typed, uint32_t frameCount) {
  // With no cells to draw on, the input is ignored too, so nothing changes unseen.
  if (cols <= 0 || rows <= 0) return Action::None;
  Action action = Action::None;
  if (editing_)
    TakeName(pad, typed);
  else
    action = TakeChoice(pad);
  Draw(console, cols, rows, frameCount);
  // While a name is edited the cursor marks the character being entered; otherwise it is parked in
  // the bottom right corner.
  console.PlaceCursor(editing_ ? kPageLeftColumn + name_.Cursor() : cols - 1, editing_ ? kNameRow : rows - 1);
  return action;
}

ConfigPage::Action ConfigPage::TakeChoice(const PadRecord& pad) {
  // Tested before anything else, so START or B wins over an A pressed in the same frame and no
  // setting changes.
  if (pad.pressed[kSlotStart] || pad.pressed[kSlotB]) return Action::Back;
  // The selection moves first, so an A in the same frame acts on the newly selected item.
  selected_ = MoveSelection(selected_, kItems, pad);
  const bool right = pad.directionChange == kDirectionRight;
  const bool left = pad.directionChange == kDirectionLeft;
  const bool chosen = pad.pressed[kSlotA] != 0;
  // A message stays up while the player only moves about, and goes at the next A.
  if (chosen) message_.clear();
  switch (selected_) {
    case kFullScreenItem:
      if (chosen || left || right) settings_.fullScreen = settings_.fullScreen != 0 ? 0 : 1;
      break;
    case kScaleItem:
      // Left and right stop at the ends of the range, while A below goes round.
      if (right && settings_.scale < platform::kMaxScale) ++settings_.scale;
      if (left && settings_.scale > 1) --settings_.scale;
      // With a largest scale of 8, 3 gives 3 % 8 + 1 = 4 and 8 gives 8 % 8 + 1 = 1, so the result
      // is never 0.
      if (chosen) settings_.scale = settings_.scale % platform::kMaxScale + 1;  // round from 8 to 1
      break;
    case kRecordingItem:
      if (chosen || left || right) settings_.recording = !settings_.recording;
      break;
    case kNameItem:
      if (!chosen) break;
      editing_ = true;
      name_.Start(settings_.name);
      break;
    case kSaveItem:
      // Only reports the choice; writing the file is left to the caller, which can answer through
      // SetMessage.
      if (chosen) return Action::Save;
      break;
    case kBackItem:
      if (chosen) return Action::Back;
      break;
  }
  return Action::None;
}

void ConfigPage::TakeName(const PadRecord& pad, const std::string& typed) {
  // On a PC the keys that type letters (Z, X, Space ...) also play the pad's buttons: a frame in
  // which something was typed takes the characters only.
  if (!typed.empty()) {
    // The empty pad record keeps a typed letter from also acting as a button, such as the A that
    // would end the entry.
    name_.Take(PadRecord{}, typed);
    return;
  }
  name_.Take(pad, "");
  // Leaves settings_.name as it was. This comes before the A and START test, so giving up wins
  // when both are pressed.
  if (pad.pressed[kSlotL] || pad.pressed[kSlotB]) {
    editing_ = false;
    return;
  }
  if (!pad.pressed[kSlotA] && !pad.pressed[kSlotStart]) return;
  // The name reaches the page's settings here, but the file only through SAVE. An entry of blanks
  // alone becomes an empty name.
  settings_.name = WithoutOuterBlanks(name_.Text());
  editing_ = false;
}

void ConfigPage::Draw(Console& console, int cols, int rows, uint32_t frameCount) const {
  DrawPageBackground(console, cols, rows, frameCount, kConfigPageTitle);
  if (editing_) {
    console.Write(kPageLeftColumn, kPageInfoRow + 7, "player name:", kPageInfoColor);
    char field[kPlayerNameLength + 1];
    // Pads with blanks to the full field width, so every cell of the field is written even for a
    // short name.
    std::snprintf(field, sizeof field, "%-*s", kPlayerNameLength, name_.Text().c_str());
    console.Write(kPageLeftColumn, kNameRow, field, kPageTextColor);
    // Console::Write leaves the background plane alone, so the field's own background is set cell
    // by cell.
    for (int x = 0; x < kPlayerNameLength; ++x) console.SetBackground(kPageLeftColumn + x, kNameRow, 0);
    console.Write(kPageLeftColumn, kPageInfoRow + 11, "type, or up/down pick, left/right", kPageInfoColor);
    console.Write(kPageLeftColumn, kPageInfoRow + 12, "A done  SELECT delete  L back", kPageInfoColor);
  } else {
    console.Write(kPageLeftColumn, kPageInfoRow, kHelp[selected_][0], kPageInfoColor);
    console.Write(kPageLeftColumn, kPageInfoRow + 1, kHelp[selected_][1], kPageInfoColor);
  }
  if (!message_.empty())
    console.Write(kPageLeftColumn, rows - kPageItemsFromBottom - 2, message_.c_str(), kPageMessageColor);
  // Held in a named string because values keeps a pointer into it until the rows below are
  // formatted.
  const std::string scale = std::to_string(settings_.scale);
  // The order must match the Item enum and kLabels, as all three are indexed by the same k. SAVE
  // and BACK have empty values, which are still padded to the common row width.
  const char* values[kItems] = {
      OnOff(settings_.fullScreen != 0), scale.c_str(), OnOff(settings_.recording), settings_.name.c_str(), "", ""};
  char texts[kItems][kItemTextSize];
  const char* items[kItems];
  for (int k = 0; k < kItems; ++k) {
    std::snprintf(texts[k], sizeof texts[k], " %-*s  %-*s ", kLabelWidth, kLabels[k], kPlayerNameLength, values[k]);
    items[k] = texts[k];
  }
  DrawPageItems(console, cols, rows, items, kItems, selected_, !editing_, frameCount);
}

// A missing file is recognised by its reason text being equal to strerror(ENOENT), so
// ReadClientConfig must pass that text on unchanged for a missing file to stay quiet.
ClientConfig LoadClientConfig() {
  const std::string path = platform::SettingReadPath(kClientConfigFile);
  ClientConfig config;
  std::vector<std::string> problems;
  std::string reason;
  // A file that cannot be read changes nothing; one that is there (a pipe, a device, a directory)
  // is named, as its damaged lines are.
  if (!ReadClientConfig(path.c_str(), config, &reason, &problems) && reason != std::strerror(ENOENT))
    std::fprintf(stderr, "morkvale: %s: %s; the defaults stay\n", path.c_str(), reason.c_str());
  for (const std::string& problem : problems)
    std::fprintf(stderr, "morkvale: %s: %s; the default stays\n", path.c_str(), problem.c_str());
  return config;
}

bool SaveClientConfig(const ClientConfig& config, std::string* reason) {
  const std::string path = platform::SettingWritePath(kClientConfigFile);
  // For "/a/client/client.cfg" the directory made is "/a/client". A path without a slash, or with
  // its only slash in front, needs none.
  const size_t slash = path.find_last_of('/');
  // The settings keep the shipped layout, client/ inside the player's settings directory.
  if (slash != std::string::npos && slash > 0) platform::MakePrivateDirectory(path.substr(0, slash));
  return platform::ReplaceFile(path, FormatClientConfig(config), reason);
}

// A scale of 0 goes in as the starting value, so anything else coming out was set by the command
// line. This tells an explicit "-scale 1" from no option at all.
int SavedScaleToUse(int argc, char** argv, const ClientConfig& config) {
  if (platform::IsHandheld()) return 0;
  platform::Options unset;
  unset.scale = 0;
  if (platform::ParseOptions(argc, argv, unset).scale != 0) return 0;
  return config.scale;
}

}  // namespace morkvale
