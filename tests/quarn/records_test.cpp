// The records table: qualification, insertion, "records.dat", name entry and the records panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/byte_order.h"
#include "platform/testing.h"
#include "tests/quarn/game_fixture.h"
#include "quarn/records_screen.h"
#include "quarn/scene.h"
#include "quarn/score_record.h"
#include "tests/quarn/temp_dir.h"

namespace {

using quarn::ScoreRecord;
using quarn_test::TempDir;

// Builds a result with the treasure ids 1 up to `treasures`. Exactly three bytes of the name are
// copied, so it must have at least three; the end of the string comes from the reset record.
ScoreRecord Result(const char* name, int treasures, int diamonds, int levels) {
  ScoreRecord r = quarn::ResetRecordValue();
  std::memcpy(r.name, name, 3);
  for (int t = 1; t <= treasures; ++t) quarn::AddTreasure(r, t);
  r.diamonds = diamonds;
  r.levels = levels;
  return r;
}

std::vector<ScoreRecord> Table(std::initializer_list<ScoreRecord> entries) { return {entries}; }

// Qualifying and inserting are two separate questions with different answers. Qualifying counts
// diamonds, while insertion goes by treasures and then levels and puts a new result before its
// equals.
TEST(RecordsTest, QualificationAndInsertionUseTheirOwnOrders) {
  const auto sorted = Table({Result("AAA", 5, 0, 9), Result("BBB", 3, 4, 6), Result("CCC", 2, 0, 4),
                             Result("DDD", 1, 9, 3), Result("EEE", 1, 2, 2)});
  struct Case {
    const char* what;
    ScoreRecord result;
    bool qualifies;
    int index;           // where the insertion puts it, -1 nowhere
    const char* names;   // the table's names afterwards
  };
  // The first two cases show the gap. A result equal to the last entry does not qualify, yet an
  // insertion would replace that entry. One with 3 diamonds against 2 qualifies, yet its single
  // level against 2 finds it no place.
  const Case cases[] = {
      {"equal in all three to the last", Result("NEW", 1, 2, 2), false, 4, "AAABBBCCCDDDNEW"},
      {"same treasures, more diamonds, fewer levels", Result("NEW", 1, 3, 1), true, -1, "AAABBBCCCDDDEEE"},
      {"more treasures than the third", Result("NEW", 3, 0, 1), true, 2, "AAABBBNEWCCCDDD"},
      {"same treasures and levels as the second", Result("NEW", 3, 0, 6), true, 1, "AAANEWBBBCCCDDD"},
      {"best of all", Result("NEW", 6, 0, 0), true, 0, "NEWAAABBBCCCDDD"},
      {"nothing at all", Result("NEW", 0, 0, 0), false, -1, "AAABBBCCCDDDEEE"},
  };
  for (const Case& c : cases) {
    // Insertion changes the table, so each case works on its own copy.
    std::vector<ScoreRecord> table = sorted;
    EXPECT_EQ(quarn::QualifiesForTable(table, c.result), c.qualifies) << c.what;
    EXPECT_EQ(quarn::InsertIntoTable(table, c.result), c.index) << c.what;
    std::string names;
    for (const ScoreRecord& e : table) names += e.name;
    EXPECT_EQ(names, c.names) << c.what;
  }
}

TEST(RecordsTest, AnyResultQualifiesAgainstTheDefaultTableAndGoesFirst) {
  // Each result has just one number above zero, so each of the three is shown to be enough by
  // itself.
  for (const ScoreRecord& r : {Result("ONE", 1, 0, 0), Result("TWO", 0, 1, 0), Result("THR", 0, 0, 1)}) {
    std::vector<ScoreRecord> table = quarn::DefaultRecordsTable();
    EXPECT_TRUE(quarn::QualifiesForTable(table, r)) << r.name;
    EXPECT_EQ(quarn::InsertIntoTable(table, r), 0) << r.name;
    EXPECT_STREQ(table[0].name, r.name);
    for (int i = 1; i < 5; ++i) EXPECT_STREQ(table[i].name, "QEL");
  }
}

TEST(RecordsTest, AddTreasureIgnoresRepeatsAndTheTwentyFirst) {
  ScoreRecord r = quarn::ResetRecordValue();
  quarn::AddTreasure(r, 7);
  quarn::AddTreasure(r, 7);
  EXPECT_EQ(r.treasureCount, 1);
  // Id 7 is already in the first slot, so 1 to 20 fill the other 19 and 20 lands in the last one,
  // index 19. Id 21 then meets a full record.
  for (int id = 1; id <= 21; ++id) quarn::AddTreasure(r, id);
  EXPECT_EQ(r.treasureCount, 20);
  EXPECT_EQ(r.treasures[19], 20);
  // A count beyond the array, as a damaged file may hold, is never written through.
  r.treasureCount = 1000;
  // With this count an append would write at index 1000 of a 20-slot array. The record must stay
  // as it is, and readers get the count limited to 20.
  quarn::AddTreasure(r, 3);
  EXPECT_EQ(r.treasureCount, 1000);
  EXPECT_EQ(quarn::UsedTreasures(r), 20);
}

TEST(RecordsTest, RecordsFileIsFiveLittleEndianRecordsAndReadsBack) {
  TempDir dir;
  std::vector<ScoreRecord> table = quarn::DefaultRecordsTable();
  // The levels have four different bytes, which makes their order visible, and the negative
  // diamonds show the sign kept as FD FF FF FF.
  table[0] = Result("Z9A", 2, -3, 0x01020304);
  ASSERT_TRUE(quarn::SaveRecords(table));
  const std::string bytes = dir.Read(quarn::kRecordsFile);
  // Five records of 96 bytes: 4 for the name, 4 each for levels, diamonds and treasure count, and
  // 20 ids of 4 bytes.
  ASSERT_EQ(bytes.size(), 480u);
  // The lengths are given explicitly because these strings contain zero bytes, at which a plain
  // literal would end.
  EXPECT_EQ(bytes.substr(0, 4), std::string("Z9A\0", 4));
  EXPECT_EQ(bytes.substr(4, 4), std::string("\x04\x03\x02\x01", 4)) << "levels";
  EXPECT_EQ(bytes.substr(8, 4), std::string("\xFD\xFF\xFF\xFF", 4)) << "diamonds";
  EXPECT_EQ(bytes.substr(12, 4), std::string("\x02\0\0\0", 4)) << "treasure count";
  EXPECT_EQ(bytes.substr(16, 8), std::string("\x01\0\0\0\x02\0\0\0", 8)) << "treasures";
  EXPECT_EQ(bytes.substr(96, 4), std::string("QEL\0", 4));

  // Saving wrote the numbers as they were, but reading checks them: with -3 diamonds the file is
  // reported as damaged and the table passed in keeps its default entries.
  std::vector<ScoreRecord> read = quarn::DefaultRecordsTable();
  EXPECT_EQ(quarn::LoadRecords(read).outcome, quarn::RecordsRead::Damaged) << "counts no game reaches";
  EXPECT_STREQ(read[0].name, "QEL") << "a damaged table changes nothing";

  // The same entry with numbers in range now makes the full trip, and all five records come back
  // byte for byte.
  table[0] = Result("Z9A", 2, 17, 321);
  ASSERT_TRUE(quarn::SaveRecords(table));
  read = quarn::DefaultRecordsTable();
  EXPECT_EQ(quarn::LoadRecords(read).outcome, quarn::RecordsRead::Read);
  EXPECT_EQ(std::memcmp(read.data(), table.data(), 5 * sizeof(ScoreRecord)), 0);
}

// One record as "records.dat" holds it.
std::string RecordBytes(const std::string& name, int32_t levels, int32_t diamonds, int32_t count,
                        std::initializer_list<int32_t> ids) {
  uint8_t bytes[quarn::kRecordBytes] = {};
  // Starts from a properly encoded record and then overwrites single fields, so that values the
  // game itself would not produce can be put into a file. At most 20 ids fit.
  ScoreRecord r = quarn::ResetRecordValue();
  quarn::EncodeRecord(r, bytes);
  // At most the four bytes of the name field are copied; a three-character name leaves the encoded
  // fourth byte in place.
  std::memcpy(bytes, name.data(), std::min<size_t>(name.size(), 4));
  platform::WriteLe32(bytes + 4, static_cast<uint32_t>(levels));
  platform::WriteLe32(bytes + 8, static_cast<uint32_t>(diamonds));
  platform::WriteLe32(bytes + 12, static_cast<uint32_t>(count));
  int i = 0;
  for (int32_t id : ids) platform::WriteLe32(bytes + 16 + 4 * i++, static_cast<uint32_t>(id));
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A space follows each name, so an empty one still shows in the comparison.
std::string Names(const std::vector<ScoreRecord>& table) {
  std::string names;
  for (const ScoreRecord& e : table) names += std::string(e.name) + " ";
  return names;
}

// A hand-made table in no order: read, it is in the insertion's order, so that an insertion keeps
// the five best (unsorted, the new entry was copied twice and a better one dropped).
TEST(RecordsTest, AnUnsortedFileIsSortedWhenReadAndAnInsertionKeepsTheFiveBest) {
  TempDir dir;
  // By treasures the order is TOP 5, TWO and TIE 2, ONE 1, LOW 0. TWO and TIE also have equal
  // levels, so between them only the order in the file decides.
  dir.Write(quarn::kRecordsFile, RecordBytes("LOW", 1, 0, 0, {}) + RecordBytes("TWO", 9, 0, 2, {1, 2}) +
                                     RecordBytes("TOP", 0, 0, 5, {1, 2, 3, 4, 5}) +
                                     RecordBytes("TIE", 9, 0, 2, {3, 4}) + RecordBytes("ONE", 8, 0, 1, {6}));
  std::vector<ScoreRecord> table = quarn::DefaultRecordsTable();
  quarn::LoadRecords(table);
  EXPECT_EQ(Names(table), "TOP TWO TIE ONE LOW ") << "treasures, then levels; equal ones keep the file's order";
  // Two treasures tie with TWO and TIE, but 3 levels are fewer than their 9, so the new entry goes
  // behind both and ahead of ONE at index 3. LOW drops out.
  const ScoreRecord result = Result("NEW", 2, 0, 3);
  ASSERT_TRUE(quarn::QualifiesForTable(table, result));
  EXPECT_EQ(quarn::InsertIntoTable(table, result), 3);
  EXPECT_EQ(Names(table), "TOP TWO TIE NEW ONE ");
}

TEST(RecordsTest, DamagedRecordsReadAsEmptyNamesAndNumbersInRange) {
  struct Case {
    std::string name;
    int32_t levels, diamonds, count;
    std::initializer_list<int32_t> ids;
    const char* readName;
    int32_t readLevels, readDiamonds, readCount;
    int32_t firstIds[3];
  };
  // One character outside printable ASCII empties the whole name. Levels and diamonds are brought
  // into 0 to 999, the count into 0 to 20, and an id outside 1 to 20 reads as 0. The literal is
  // split after \x01 because the letters A and B would otherwise be read as more hex digits.
  const Case cases[] = {
      {"AB9", 4, 5, 2, {7, 20}, "AB9", 4, 5, 2, {7, 20, 0}},
      {std::string("\x01" "AB", 3), 4, 5, 0, {}, "", 4, 5, 0, {0, 0, 0}},
      {std::string("A\x7f", 2) + "B", 4, 5, 0, {}, "", 4, 5, 0, {0, 0, 0}},
      {std::string("AB\xe9", 3), 4, 5, 0, {}, "", 4, 5, 0, {0, 0, 0}},
      {std::string("AB\0", 3), 4, 5, 0, {}, "AB", 4, 5, 0, {0, 0, 0}},  // a short name is a name
      {"A%s", -7, 123456, -1, {}, "A%s", 0, 999, 0, {0, 0, 0}},
      {"XYZ", 1000, -1, 77, {0, 21, -5}, "XYZ", 999, 0, 20, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::string bytes = RecordBytes(c.name, c.levels, c.diamonds, c.count, c.ids);
    const ScoreRecord r = quarn::DecodeRecord(reinterpret_cast<const uint8_t*>(bytes.data()));
    SCOPED_TRACE(c.readName);
    EXPECT_STREQ(r.name, c.readName);
    EXPECT_EQ(r.levels, c.readLevels);
    EXPECT_EQ(r.diamonds, c.readDiamonds);
    EXPECT_EQ(r.treasureCount, c.readCount);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.treasures[i], c.firstIds[i]) << i;
  }
}

// Every step of the replacement failing: the old file stays byte for byte and nothing else is left.
TEST(RecordsTest, AFailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
  using Step = platform::ReplaceStep;
  TempDir dir;
  // One recognisable record and four of zero bytes, the full size of a file, so any change to it
  // would show in the comparison.
  const std::string old = RecordBytes("OLD", 1, 2, 3, {}) + std::string(4 * quarn::kRecordBytes, '\0');
  std::vector<ScoreRecord> table = quarn::DefaultRecordsTable();
  table[0] = Result("NEW", 3, 2, 1);
  // Each step is made to fail in turn, from writing the new content to renaming it over the old
  // file. The fault is set after the old file is in place and taken away right after the save.
  for (Step step : {Step::Write, Step::Sync, Step::Close, Step::Rename}) {
    dir.Write(quarn::kRecordsFile, old);
    platform::SetReplaceFault(step);
    EXPECT_FALSE(quarn::SaveRecords(table)) << static_cast<int>(step);
    platform::SetReplaceFault(Step::None);
    EXPECT_EQ(dir.Read(quarn::kRecordsFile), old) << static_cast<int>(step);
    EXPECT_EQ(quarn_test::FilesIn(dir.path()), std::vector<std::string>{quarn::kRecordsFile}) << static_cast<int>(step);
  }
  // Without a fault the same table is saved, which shows that the failures above came from the
  // fault and that they left nothing in the way.
  EXPECT_TRUE(quarn::SaveRecords(table));
  EXPECT_EQ(dir.Read(quarn::kRecordsFile).substr(0, 4), std::string("NEW\0", 4));
  EXPECT_EQ(quarn_test::FilesIn(dir.path()), std::vector<std::string>{quarn::kRecordsFile});
}

// The characters form a ring, 0 to 9 and then A to Z: one step back from A is 9, and one step on
// from Z is 0 again.
TEST(RecordsTest, NameCharactersCycleThroughDigitsAndLetters) {
  struct Case {
    char from;
    int step;
    char to;
  };
  const Case cases[] = {{'A', -1, '9'}, {'9', +1, 'A'}, {'0', -1, 'Z'}, {'Z', +1, '0'}, {'B', -1, 'A'}, {'3', +1, '4'}};
  for (const Case& c : cases) EXPECT_EQ(quarn::StepNameCharacter(c.from, c.step), c.to) << c.from << c.step;
}

// Unlike a tap that runs frames, this one only presses and releases, so several taps reach the
// game together in the next frame and must be handled in their order.
class NameEntryTest : public quarn_test::GameFixture {
 protected:
  void Tap(int button) {
    Hold(button, true);
    Hold(button, false);
  }
};

TEST_F(NameEntryTest, CursorStaysOnTheThreeCharactersAndConfirmInsertsAndSaves) {
  // Confirming writes the records file, so the directory is made first to receive it.
  TempDir dir;
  quarn_test::OpenMaze(game, 20, 5, 5);
  game.GetRecords().current = Result("AAA", 1, 0, 0);
  game.SetScreen(quarn::NameEntry);
  game.GetNameCursor() = 0;
  Tap(platform::kLeft);   // stays on the first
  Tap(platform::kUp);     // A -> 9
  Tap(platform::kRight);
  Tap(platform::kRight);
  Tap(platform::kRight);  // stays on the third
  Tap(platform::kDown);   // A -> B
  // This single frame handles all six taps. The extra left and right must not move the cursor out
  // of the three characters, or the last change would hit the wrong one.
  Frame();
  EXPECT_STREQ(game.GetRecords().current.name, "9AB");
  EXPECT_EQ(game.GetNameCursor(), 2);
  EXPECT_EQ(game.Screen(), quarn::NameEntry);

  platform::AdvanceClock(500);
  Tap(platform::kX);
  Frame();
  EXPECT_EQ(game.Screen(), quarn::Menu);
  // The clock has gone on by 16 ms since the frame ran, so subtracting them gives the time at
  // which the menu was entered.
  EXPECT_EQ(game.GetMenu().idleStamp, platform::Ticks() - 16);
  EXPECT_EQ(game.GetRecords().newIndex, 0);
  EXPECT_STREQ(game.GetRecords().table[0].name, "9AB");
  std::vector<ScoreRecord> saved = quarn::DefaultRecordsTable();
  quarn::LoadRecords(saved);
  EXPECT_STREQ(saved[0].name, "9AB") << "the table was written on confirming";
}

// The first confirmation leaves the screen, and whatever follows in the same frame belongs to no
// name entry any more. A second insertion would show as AAA twice in the table.
TEST_F(NameEntryTest, TwoConfirmsInOneFrameEnterTheRecordOnce) {
  TempDir dir;
  quarn_test::OpenMaze(game, 20, 5, 5);
  game.GetRecords().current = Result("AAA", 1, 0, 0);
  game.SetScreen(quarn::NameEntry);
  game.GetNameCursor() = 0;
  Tap(platform::kA);
  Tap(platform::kB);
  Tap(platform::kUp);  // after the confirmation: changes no name
  Frame();
  EXPECT_EQ(game.Screen(), quarn::Menu);
  EXPECT_EQ(game.GetRecords().newIndex, 0);
  EXPECT_STREQ(game.GetRecords().current.name, "AAA");
  std::string names;
  for (const ScoreRecord& e : game.GetRecords().table) names += e.name;
  EXPECT_EQ(names, "AAAQELQELQELQEL");
}

// The result qualifies by its 3 diamonds but finds no place in the insertion's order. The
// highlight must go to -1, and the file is written all the same.
TEST_F(NameEntryTest, AnUnchangedTableIsStillSaved) {
  TempDir dir;
  quarn_test::OpenMaze(game, 20, 5, 5);
  game.GetRecords().table = {Result("AAA", 5, 0, 9), Result("BBB", 3, 4, 6), Result("CCC", 2, 0, 4),
                             Result("DDD", 1, 9, 3), Result("EEE", 1, 2, 2)};
  // A place from an earlier insertion, which must not stay highlighted when this one puts nothing
  // in.
  game.GetRecords().newIndex = 3;
  game.GetRecords().current = Result("NEW", 1, 3, 1);
  game.SetScreen(quarn::NameEntry);
  Tap(platform::kA);
  Frame();
  EXPECT_EQ(game.GetRecords().newIndex, -1);
  EXPECT_EQ(dir.Read(quarn::kRecordsFile).size(), 480u);
}

TEST_F(NameEntryTest, RecordsPanelDrawsOnlyValidIconsWhateverTheFileSaid) {
  for (int i = 0; i < quarn::kTreasurePieces; ++i) {
    quarn_test::Replace(game.GetPictures().treasureIcons[i], quarn_test::SolidPiece(16, 16, 0, 255, 0));
  }
  ScoreRecord damaged = Result("XYZ", 0, 0, 0);
  damaged.treasureCount = 1000000;  // counts as 20
  // Even slots hold the ids 1 to 10 and odd ones 999. An invalid id leaves its place empty here
  // and the later icons do not move up, unlike in the pause panel.
  for (int i = 0; i < 20; ++i) damaged.treasures[i] = i % 2 == 0 ? i / 2 + 1 : 999;  // every other id invalid
  game.GetRecords().table[0] = damaged;
  quarn::DrawRecordsPanel(game.Drawing(), game.GetRecords(), game.GetPictures(), game.GetCatalog());
  // Entry 0: a 15-pixel row, then two lines of ten icon places from (152, 17).
  for (int i = 0; i < 20; ++i) {
    // The middle of place i: for i = 13 that is column 3 of the second line, the pixel (208, 41),
    // which must not be green because the slot is odd.
    const int x = 152 + 16 * (i % 10) + 8;
    const int y = 17 + 16 * (i / 10) + 8;
    EXPECT_EQ(quarn_test::PixelAt(game.GetDisplay().screen, x, y) == (quarn_test::Rgb{0, 255, 0}), i % 2 == 0) << i;
  }
}

// The tenth icon of a line and the widest row stay inside the frame's lines (x 148 to 315).
TEST_F(NameEntryTest, RecordsPanelKeepsTheTenthIconAndTheLongestRowInsideItsFrame) {
  for (int i = 0; i < quarn::kTreasurePieces; ++i) {
    quarn_test::Replace(game.GetPictures().treasureIcons[i], quarn_test::SolidPiece(16, 16, 0, 255, 0));
  }
  // Wide letters, three digits in both numbers and all 20 treasures give the longest row an entry
  // can have.
  game.GetRecords().table[0] = Result("WWW", 20, 999, 999);
  // Repeated for every pack, as the words in the row may differ in length.
  for (int pack = 0; pack < game.GetCatalog().PackCount(); ++pack) {
    game.GetCatalog().LoadPack(pack);
    SCOPED_TRACE(game.GetCatalog().PackName(pack));
    // Cleared each time, so that nothing drawn with the pack before can be taken for part of this
    // one.
    SDL_FillRect(game.GetDisplay().screen, nullptr, 0);
    quarn::DrawRecordsPanel(game.Drawing(), game.GetRecords(), game.GetPictures(), game.GetCatalog());
    // The frame's right line is light; nothing of the row or the icons may cover it or lie beyond.
    const quarn_test::Rgb line = quarn_test::PixelAt(game.GetDisplay().screen, 317, 100);
    for (int y = 16; y < 64; ++y) {  // below the corner tile
      EXPECT_EQ(quarn_test::PixelAt(game.GetDisplay().screen, 317, y), line) << y;
      EXPECT_EQ(quarn_test::PixelAt(game.GetDisplay().screen, 319, y),
                quarn_test::PixelAt(game.GetDisplay().screen, 319, 100))
          << y;
    }
    // The tenth icon ends at x 152 + 144 + 15 = 311. Its last column must be green and the next,
    // 312, must not.
    EXPECT_EQ(quarn_test::PixelAt(game.GetDisplay().screen, 152 + 16 * 9 + 15, 17 + 8), (quarn_test::Rgb{0, 255, 0}))
        << "the tenth icon";
    EXPECT_NE(quarn_test::PixelAt(game.GetDisplay().screen, 152 + 16 * 10, 17 + 8), (quarn_test::Rgb{0, 255, 0}))
        << "no eleventh place";
  }
}

// The prompt is drawn above the letters when the pack has text 57, and nothing is drawn there
// when it has not.
TEST_F(NameEntryTest, PromptShowsOnlyWhenThePackHasIt) {
  quarn_test::OpenMaze(game, 20, 5, 5);
  game.SetScreen(quarn::NameEntry);
  // Copies the strip where the prompt belongs, so that two pictures can be compared as a whole
  // without knowing the text or its font.
  auto band = [this] {
    std::vector<uint32_t> pixels;
    for (int y = 86; y < 110; ++y) {
      for (int x = 40; x < 280; ++x) {
        const quarn_test::Rgb c = quarn_test::PixelAt(game.GetDisplay().screen, x, y);
        pixels.push_back(c.r << 16 | c.g << 8 | c.b);
      }
    }
    return pixels;
  };
  // The scene alone on a cleared screen is the reference: a frame with a prompt must differ from
  // it, and one without must match it exactly.
  SDL_FillRect(game.GetDisplay().screen, nullptr, 0);
  quarn::DrawScene(game.SceneParts());
  const std::vector<uint32_t> sceneOnly = band();
  for (int pack = 0; pack < game.GetCatalog().PackCount(); ++pack) {
    game.GetCatalog().LoadPack(pack);
    ASSERT_NE(game.GetCatalog().Text(57)[0], '\0') << "every pack of the game has the prompt";
    Frame();
    EXPECT_NE(band(), sceneOnly) << game.GetCatalog().PackName(pack);
  }
  TempDir dir;
  dir.Write("lang/old", "@lang Old\r\n@author A\r\n@12 Start\r\n");
  // A fresh catalog drops the packs found before, so that pack 0 is the one just written.
  game.GetCatalog() = quarn::LanguageCatalog();
  game.GetCatalog().ScanPacks();
  game.GetCatalog().LoadPack(0);
  Frame();
  EXPECT_EQ(band(), sceneOnly) << "a pack without text 57 shows no prompt";
}

}  // namespace
