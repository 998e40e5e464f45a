// The SYSTEM CONFIG page of the main menu, drawn like the menu: full screen on or off, the
// window's scale, recording on or off and the player's name (typed on a PC keyboard or picked
// with the pad), SAVE and BACK. SAVE keeps them in the player's client.cfg; START or B, like
// BACK, leave without saving.
#pragma once

#include <cstdint>
#include <string>

#include "morkvale/console.h"
#include "morkvale/data_files.h"
#include "morkvale/menu_page.h"
#include "morkvale/pad.h"

namespace morkvale {

constexpr const char kConfigPageTitle[] = "SYSTEM CONFIG";
// What a pad picks from, in order, at the name's cursor (a keyboard types the same).
constexpr const char kNameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -.";

class ConfigPage {
 public:
  enum class Action { None, Back, Save };
  enum Item { kFullScreenItem, kScaleItem, kRecordingItem, kNameItem, kSaveItem, kBackItem, kItems };

  // A fresh visit showing `saved`, the settings in use.
  void Open(const ClientConfig& saved);
  // One frame: takes the pad's input and the characters typed on a keyboard in this frame ("" on
  // the handheld), then draws the page (cols x rows cells).
  Action Frame(Console& console, int cols, int rows, const PadRecord& pad, const std::string& typed,
               uint32_t frameCount);
  // The settings as the page shows them, changed or not.
  const ClientConfig& Settings() const { return settings_; }
  void SetMessage(const std::string& message) { message_ = message; }
  const std::string& Message() const { return message_; }
  int Selected() const { return selected_; }
  bool EditingName() const { return editing_; }
  const std::string& NameBeingEdited() const { return name_.Text(); }

 private:
  Action TakeChoice(const PadRecord& pad);
  void TakeName(const PadRecord& pad, const std::string& typed);
  void Draw(Console& console, int cols, int rows, uint32_t frameCount) const;

  ClientConfig settings_;
  int selected_ = 0;
  bool editing_ = false;
  TextEntry name_{kNameCharacters, kPlayerNameLength};
  std::string message_;
};

// The player's client.cfg: where the player's settings are kept, else the shipped one. Its
// damaged lines are named on stderr; what they held keeps its default. A file that cannot be read
// gives the defaults; one that is there but cannot be read (a pipe, a device, a directory) is
// named on stderr as well.
ClientConfig LoadClientConfig();
// Replaces the player's client.cfg in one step; false, with `reason`, when it cannot.
bool SaveClientConfig(const ClientConfig& config, std::string* reason);
// The window's scale a PC starts with: the saved one, unless the command line (after the
// platform's start-up) gives its own with "-scale N" or "-headless" (scale 1); 0 then, and always
// on the handheld, whose screen has no scale.
int SavedScaleToUse(int argc, char** argv, const ClientConfig& config);

}  // namespace morkvale
