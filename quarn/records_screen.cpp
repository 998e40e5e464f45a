// The name-entry screen and the records panel of the menu.
#include "quarn/records_screen.h"

#include <cstdio>
#include <string>

#include "quarn/draw_kit.h"
#include "quarn/scene.h"
#include "quarn/screens.h"
#include "quarn/text_format.h"

namespace quarn {

namespace {

// Lets the player enter a name over the game view and lists the records table in the menu.
// NameEntryFrame draws the scene, applies the frame's presses to the current record in place, and
// on confirmation inserts that record, saves the table and returns the menu state.
// DrawRecordsPanel reads the same Records: newIndex picks the highlighted row, and unsaved adds
// the failure message.
constexpr int kNameX = 145;
constexpr int kNameY = 115;
constexpr int kNameSpacing = 10;
constexpr int kNamePromptText = 57;
constexpr int kPromptY = 92;
constexpr int kNameConfirmText = 59;  // how to finish the name
constexpr int kConfirmY = 140;

constexpr int kPanelX = 144;
constexpr int kPanelTilesWide = 11;
constexpr int kPanelTilesHigh = 15;
constexpr int kRowNumberX = 150;
constexpr int kRowTextX = 160;
constexpr int kRowHeight = 15;
constexpr int kIconLeft = 152;  // ten icons centred between the frame's lines
constexpr int kIconSize = 16;
constexpr int kIconsPerLine = 10;
constexpr int kSaveFailedText = 60;
constexpr int kSaveFailedY = 222;  // on the panel's bottom line of tiles

void DrawNameEntry(const Canvas& canvas, const LanguageCatalog& catalog, const ScoreRecord& record, int cursor) {
  for (int i = 0; i < kNameLength; ++i) {
    const char letter[2] = {record.name[i], '\0'};
    DrawOutlinedText(canvas, letter, kNameX + kNameSpacing * i, kNameY, 255, 255, 255);
  }
  DrawOutlinedText(canvas, "_", kNameX + kNameSpacing * cursor, kNameY + 1, 255, 255, 255);
  // The prompt and how to finish, in the packs that have them.
  DrawCentredOutlinedText(canvas, catalog.Text(kNamePromptText), kPromptY, 255, 255, 255);
  DrawCentredOutlinedText(canvas, catalog.Text(kNameConfirmText), kConfirmY, 255, 255, 255);
}

// Returns the y below the icons.
int DrawTreasureIcons(const Canvas& canvas, const Pictures& pictures, const ScoreRecord& entry, int y) {
  // UsedTreasures limits the count to the array's 20 slots, so the loop cannot run past it.
  const int used = UsedTreasures(entry);
  if (used == 0) return y;
  int x = kIconLeft;
  for (int i = 0; i < used; ++i) {
    const int id = entry.treasures[i];
    // Ids start at 1 and pictures at 0. An id outside the range draws nothing but still takes its
    // place, leaving a gap.
    if (id >= 1 && id <= kTreasurePieces) DrawPiece(canvas, pictures.treasureIcons[id - 1], x, y);
    x += kIconSize;
    // One wrap is enough because at most 20 icons come in lines of ten. With 12 icons the last two
    // stand at y + 16 and the result is y + 32.
    if (i + 1 == kIconsPerLine) {
      x = kIconLeft;
      y += kIconSize;
    }
  }
  return y + kIconSize;
}

}  // namespace

void SaveRecordsTable(Records& records) {
  std::string reason;
  records.unsaved = !SaveRecords(records.table, &reason);
  if (records.unsaved) std::fprintf(stderr, "quarn: cannot write %s: %s\n", kRecordsFile, reason.c_str());
}

char StepNameCharacter(char c, int step) {
  int code = c + step;
  // Characters lie between '9' and 'A' in ASCII, so '9' + 1 jumps to 'A' and 'A' - 1 jumps back to
  // '9'. The next two tests close the ring: '0' - 1 gives 'Z' and 'Z' + 1 gives '0'.
  if (code > '9' && code < 'A') code = step < 0 ? '9' : 'A';
  if (code < '0') code = 'Z';
  if (code > 'Z') code = '0';
  return static_cast<char>(code);
}

ScreenState NameEntryFrame(int32_t& cursor, Records& records, const Scene& scene, const FrameInput& input) {
  DrawScene(scene);
  ScreenState next = NameEntry;
  ScoreRecord& record = records.current;
  for (const int button : input.presses) {
    // Presses after the confirmation in the same frame belong to no name: one record, one entry.
    if (next != NameEntry) break;
    if (button == platform::kUp) record.name[cursor] = StepNameCharacter(record.name[cursor], -1);
    if (button == platform::kDown) record.name[cursor] = StepNameCharacter(record.name[cursor], +1);
    if (button == platform::kLeft && cursor > 0) cursor -= 1;
    // The cursor stops at 2, the last of the three letters, and so stays a valid index into the
    // name.
    if (button == platform::kRight && cursor <= 1) cursor += 1;
    if (IsConfirmButton(button)) {
      // The insertion must precede the save, or the file would lack the new record.
      records.newIndex = InsertIntoTable(records.table, record);
      SaveRecordsTable(records);
      next = Menu;
    }
  }
  DrawNameEntry(scene.view.canvas, scene.view.catalog, record, cursor);
  return next;
}

void DrawRecordsPanel(const Canvas& canvas, const Records& records, const Pictures& pictures,
                      const LanguageCatalog& catalog) {
  DrawFrame(canvas, kPanelX, 0, kPanelTilesWide, kPanelTilesHigh);
  // Rows have no fixed height: from y = 2, an entry without treasures puts the next at 17, one
  // with three treasures at 33.
  int y = 2;
  for (int i = 0; i < static_cast<int>(records.table.size()); ++i) {
    const ScoreRecord& entry = records.table[i];
    const bool fresh = i == records.newIndex;
    const Uint8 blue = fresh ? 0 : 255;
    char number[12];
    std::snprintf(number, sizeof number, "%i", i + 1);
    DrawText(canvas, number, kRowNumberX, y + 2, 255, 255, blue);
    const std::string row = FormatText(catalog, 11, {entry.name, entry.treasureCount, entry.diamonds, entry.levels});
    DrawText(canvas, row.c_str(), kRowTextX, y + 2, 255, 255, blue);
    y += kRowHeight;
    y = DrawTreasureIcons(canvas, pictures, entry, y);
  }
  // The player learns that the record he just entered will not be there next time.
  if (records.unsaved) DrawOutlinedText(canvas, catalog.Text(kSaveFailedText), kRowNumberX, kSaveFailedY, 255, 96, 64);
}

}  // namespace quarn
