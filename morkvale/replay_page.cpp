// The REPLAY DIRECTORY page: the list, its scrolling and the refusal of a damaged recording.
#include "morkvale/replay_page.h"

#include <cstdio>
#include <ctime>

namespace morkvale {

namespace {

// Runs the page as a list with one line more than there are recordings: index entries_.size() is
// BACK. Frame handles the pad before it draws, so a move of the selection shows in the same frame.
// TakeChoice keeps selected_ within the kReplayListRows lines that start at top_, and Draw works
// from those two values. Play is returned only for an undamaged entry, which the caller then reads
// through Chosen().
constexpr int kItemColor = 2;
constexpr int kBandColor = 8;
constexpr int kDarkestLevel = 9;  // the list's far lines stay readable
constexpr int kShownNameLength = 10;
constexpr const char kBackText[] = "BACK";

// The start a recording's name gives (UTC), for a file too damaged to say it itself.
int64_t StartOfName(const std::string& name) {
  std::tm utc{};
  // The field widths are needed because the digits run together: "20240309" has to split into
  // 2024, 03 and 09. A name that does not yield all six numbers gives 0.
  if (std::sscanf(name.c_str(), "replay-%4d%2d%2d-%2d%2d%2d", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                  &utc.tm_min, &utc.tm_sec) != 6)
    return 0;
  // A tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  // timegm reads the fields as UTC, as the name was written; mktime would take them for local
  // time.
  return static_cast<int64_t>(timegm(&utc));
}

}  // namespace

std::string LocalStartTime(int64_t startTime) {
  const time_t seconds = static_cast<time_t>(startTime);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return "unknown date";
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", (local.tm_year + 1900) % 10000, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min);
  return text;
}

void ReplayPage::Open(std::vector<RecordingEntry> entries) {
  entries_ = std::move(entries);
  const int count = static_cast<int>(entries_.size()) + 1;
  if (selected_ >= count) selected_ = count - 1;
  if (top_ > selected_) top_ = selected_;
  message_.clear();
}

ReplayPage::Action ReplayPage::Frame(Console& console, int cols, int rows, const PadRecord& pad, uint32_t frameCount) {
  // Without cells to draw on, the pad is ignored too, so nothing can be chosen unseen.
  if (cols <= 0 || rows <= 0) return Action::None;
  const Action action = TakeChoice(pad);
  Draw(console, cols, rows, frameCount);
  console.PlaceCursor(cols - 1, rows - 1);
  return action;
}

ReplayPage::Action ReplayPage::TakeChoice(const PadRecord& pad) {
  // Leaving is tested first and wins over a move or an A pressed in the same frame.
  if (pad.pressed[kSlotStart] || pad.pressed[kSlotB]) return Action::Back;
  const int count = static_cast<int>(entries_.size()) + 1;
  selected_ = MoveSelection(selected_, count, pad);
  if (selected_ < top_) top_ = selected_;
  if (selected_ >= top_ + kReplayListRows) top_ = selected_ - kReplayListRows + 1;
  if (!pad.pressed[kSlotA]) return Action::None;
  // Any press of A drops the previous message, so an old refusal does not outlast the next choice.
  message_.clear();
  if (selected_ == count - 1) return Action::Back;
  const RecordingEntry& entry = Chosen();
  if (entry.damaged) {
    message_ = "damaged: " + entry.reason;
    return Action::None;
  }
  return Action::Play;
}

std::string ReplayPage::Line(int index) const {
  if (index == static_cast<int>(entries_.size())) return std::string(" ") + kBackText;
  const RecordingEntry& entry = entries_[static_cast<size_t>(index)];
  char text[80];
  if (entry.damaged) {
    std::snprintf(text, sizeof text, " %s  damaged", LocalStartTime(StartOfName(entry.name)).c_str());
    return text;
  }
  // The precision cuts the name after kShownNameLength characters, and text longer than the buffer
  // is truncated.
  std::snprintf(text, sizeof text, " %s %6u  %d  %-.*s", LocalStartTime(entry.header.startTime).c_str(),
                static_cast<unsigned>(entry.turns), entry.players, kShownNameLength, entry.header.names[0].c_str());
  return text;
}

void ReplayPage::Draw(Console& console, int cols, int rows, uint32_t frameCount) const {
  DrawPageBackground(console, cols, rows, frameCount, kReplayPageTitle);
  console.Write(kPageLeftColumn, kPageInfoRow, "A: watch   START or B: back", kPageInfoColor);
  console.Write(kPageLeftColumn, kPageInfoRow + 1, "watching: L/R speed, START stops", kPageInfoColor);
  console.Write(0, kReplayListTop - 1, " WHEN              TURNS  P  NAME", kPageInfoColor);
  const int count = static_cast<int>(entries_.size()) + 1;
  for (int line = 0; line < kReplayListRows && top_ + line < count; ++line) {
    const int index = top_ + line, row = kReplayListTop + line;
    if (row >= rows) break;
    const bool selected = index == selected_;
    const int distance = index > selected_ ? index - selected_ : selected_ - index;
    // Lines darken by 3 levels per step from the selection: 3, 6, then 9 from the third line on.
    const int level = 3 * distance < kDarkestLevel ? 3 * distance : kDarkestLevel;
    const int color = selected ? kPageTextColor : Shade(level, kItemColor);
    const std::string text = Line(index);
    console.Write(0, row, text.c_str(), color);
    // The band moves on one shade every 4 frames and repeats after 64.
    const int background = selected ? Shade((frameCount / 4) % 16, kBandColor) : 0;
    // Unselected rows are set to 0 as well, which wipes the band from the row the selection has
    // left.
    for (int x = 0; x < cols; ++x) console.SetBackground(x, row, static_cast<uint8_t>(background));
    // The text starts in column 0, so its length is the first column left to blank.
    for (int x = static_cast<int>(text.size()); x < cols; ++x) console.SetGlyph(x, row, ' ');
  }
  // BACK counts as a line here: 14 recordings make 15 lines, so "more below" appears although only
  // BACK is hidden.
  char where[48];
  if (entries_.empty())
    std::snprintf(where, sizeof where, "no recordings yet");
  else
    std::snprintf(where, sizeof where, "%d recording%s%s%s", count - 1, count == 2 ? "" : "s",
                  top_ > 0 ? "  more above" : "", top_ + kReplayListRows < count ? "  more below" : "");
  console.Write(kPageLeftColumn, kReplayListTop + kReplayListRows, where, kPageInfoColor);
  if (!message_.empty())
    console.Write(kPageLeftColumn, kReplayListTop + kReplayListRows + 2, message_.c_str(), kPageMessageColor);
}

}  // namespace morkvale
