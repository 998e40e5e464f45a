// The REPLAY DIRECTORY page of the main menu, drawn like the menu: the recordings newest first
// (date and time, turns, players, the first player's name), scrolled with the pad, then BACK. A
// chosen recording is played by the game; a damaged one is refused with the reason on the page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "morkvale/console.h"
#include "morkvale/menu_page.h"
#include "morkvale/pad.h"
#include "morkvale/replay_files.h"

namespace morkvale {

constexpr const char kReplayPageTitle[] = "REPLAY DIRECTORY";
constexpr int kReplayListTop = 7;    // the first row of the list
constexpr int kReplayListRows = 14;  // rows of the list shown at once

// "YYYY-MM-DD HH:MM" of a start time, in the machine's local time.
std::string LocalStartTime(int64_t startTime);

class ReplayPage {
 public:
  enum class Action { None, Back, Play };

  // A visit showing `entries` (newest first); the selection stays on the line it was on.
  void Open(std::vector<RecordingEntry> entries);
  // One frame: takes the pad's input and draws the page (cols x rows cells). Play: the selected
  // recording is to be played (Chosen()); a damaged one is refused here, with its reason.
  Action Frame(Console& console, int cols, int rows, const PadRecord& pad, uint32_t frameCount);
  const RecordingEntry& Chosen() const { return entries_[static_cast<size_t>(selected_)]; }
  const std::vector<RecordingEntry>& Entries() const { return entries_; }
  int Selected() const { return selected_; }  // Entries().size(): BACK
  int FirstShown() const { return top_; }
  void SetMessage(const std::string& message) { message_ = message; }
  const std::string& Message() const { return message_; }

 private:
  Action TakeChoice(const PadRecord& pad);
  void Draw(Console& console, int cols, int rows, uint32_t frameCount) const;
  std::string Line(int index) const;

  std::vector<RecordingEntry> entries_;
  int selected_ = 0;
  int top_ = 0;
  std::string message_;
};

}  // namespace morkvale
