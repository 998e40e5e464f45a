// The player's result and the records table, with the "records.dat" reader and writer.
#include "quarn/score_record.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "platform/byte_order.h"
#include "platform/file_read.h"
#include "platform/file_replace.h"
#include "platform/paths.h"

namespace quarn {

namespace {

// Treasures, then diamonds, then levels, all strictly: the test for entering the table.
bool BeatsForEntry(const ScoreRecord& c, const ScoreRecord& e) {
  // Each later count matters only when the earlier ones are equal. A result equal in all three
  // does not beat the entry.
  if (c.treasureCount != e.treasureCount) return c.treasureCount > e.treasureCount;
  if (c.diamonds != e.diamonds) return c.diamonds > e.diamonds;
  return c.levels > e.levels;
}

// Treasures, then levels, ties to the newer record: the order of places in the table.
bool BeatsForPlace(const ScoreRecord& c, const ScoreRecord& e) {
  if (c.treasureCount != e.treasureCount) return c.treasureCount > e.treasureCount;
  // Diamonds play no part here, and >= lets a new record pass an entry with the same treasures and
  // levels.
  return c.levels >= e.levels;
}

// A count from the file within 0..most.
int32_t ClampCount(uint32_t raw, int32_t most) {
  // The signed cast turns raw values from 0x80000000 up into negative numbers, which become 0.
  // With a limit of 999, a raw 1000 becomes 999.
  const int32_t value = static_cast<int32_t>(raw);
  return value < 0 ? 0 : (value > most ? most : value);
}

}  // namespace

void ResetRecord(ScoreRecord& record) {
  // Four bytes include the terminating zero.
  std::memcpy(record.name, "AAA", 4);
  record.levels = 0;
  record.diamonds = 0;
  record.treasureCount = 0;
  for (int32_t& id : record.treasures) id = 0;
}

ScoreRecord ResetRecordValue() {
  ScoreRecord record;
  ResetRecord(record);
  return record;
}

int UsedTreasures(const ScoreRecord& record) {
  if (record.treasureCount < 0) return 0;
  return record.treasureCount > kRecordTreasures ? kRecordTreasures : record.treasureCount;
}

void AddTreasure(ScoreRecord& record, int32_t id) {
  const int used = UsedTreasures(record);
  for (int i = 0; i < used; ++i) {
    // A treasure already held is not counted again.
    if (record.treasures[i] == id) return;
  }
  // This tests the raw count, since UsedTreasures hides a value out of range. Past this line the
  // count is 0 to 19 and a valid index for the write.
  if (record.treasureCount < 0 || record.treasureCount > kRecordTreasures - 1) return;
  record.treasures[record.treasureCount] = id;
  record.treasureCount += 1;
}

bool QualifiesForTable(const std::vector<ScoreRecord>& table, const ScoreRecord& result) {
  // The test comes before the decrement, so the unsigned index ends cleanly at 0 and an empty
  // table gives false.
  for (size_t i = table.size(); i-- > 0;) {
    if (BeatsForEntry(result, table[i])) return true;
  }
  return false;
}

int InsertIntoTable(std::vector<ScoreRecord>& table, const ScoreRecord& result) {
  int index = -1;
  // Take treasure counts 5, 4, 3, 2, 1 and a result with 3, all with equal levels. The result
  // replaces the 1, then swaps upwards past the 2 and, as the newer one, past the old 3. It stops
  // below the 4, so the index is 2.
  for (size_t i = table.size(); i-- > 0;) {
    // The walk goes on after an entry that is not beaten, so the table must be sorted. Otherwise a
    // weaker entry higher up would be moved down over the better one just passed.
    if (!BeatsForPlace(result, table[i])) continue;
    if (i + 1 < table.size()) table[i + 1] = table[i];
    table[i] = result;
    index = static_cast<int>(i);
  }
  return index;
}

std::vector<ScoreRecord> DefaultRecordsTable() {
  ScoreRecord entry = ResetRecordValue();
  std::memcpy(entry.name, "QEL", 4);
  // The table gets its full size here. Loading and inserting only overwrite entries and never add
  // any.
  return std::vector<ScoreRecord>(kRecordsInTable, entry);
}

ScoreRecord DecodeRecord(const uint8_t* bytes) {
  ScoreRecord record;
  std::memcpy(record.name, bytes, kNameLength);
  record.name[kNameLength] = '\0';
  // A damaged name shows as no name rather than as whatever bytes the file holds.
  for (int i = 0; i < kNameLength && record.name[i] != '\0'; ++i) {
    if (record.name[i] < ' ' || record.name[i] > '~') record.name[0] = '\0';
  }
  // The counts follow the four name bytes at offsets 4, 8 and 12. The 20 ids start at 16 and end
  // the record at 16 + 80 = 96.
  record.levels = ClampCount(platform::ReadLe32(bytes + 4), kMostCount);
  record.diamonds = ClampCount(platform::ReadLe32(bytes + 8), kMostCount);
  record.treasureCount = ClampCount(platform::ReadLe32(bytes + 12), kRecordTreasures);
  for (int i = 0; i < kRecordTreasures; ++i) {
    const int32_t id = static_cast<int32_t>(platform::ReadLe32(bytes + 16 + 4 * i));
    record.treasures[i] = id >= 1 && id <= kRecordTreasures ? id : 0;
  }
  return record;
}

void EncodeRecord(const ScoreRecord& record, uint8_t* bytes) {
  // Only the three letters are copied and the zero is written separately, so the name in the file
  // is terminated whatever the fourth byte holds.
  std::memcpy(bytes, record.name, 3);
  bytes[3] = 0;
  // Each number is written in little-endian order rather than copying the struct, so the file does
  // not depend on the machine's byte order.
  platform::WriteLe32(bytes + 4, static_cast<uint32_t>(record.levels));
  platform::WriteLe32(bytes + 8, static_cast<uint32_t>(record.diamonds));
  platform::WriteLe32(bytes + 12, static_cast<uint32_t>(record.treasureCount));
  for (int i = 0; i < kRecordTreasures; ++i) platform::WriteLe32(bytes + 16 + 4 * i, static_cast<uint32_t>(record.treasures[i]));
}

void SortTable(std::vector<ScoreRecord>& table) {
  // Equal entries keep their order: the file does not say which is newer.
  std::stable_sort(table.begin(), table.end(), [](const ScoreRecord& a, const ScoreRecord& b) {
    if (a.treasureCount != b.treasureCount) return a.treasureCount > b.treasureCount;
    // The comparison must be strict, because sorting requires false for equal entries. The >= of
    // BeatsForPlace would break that rule.
    return a.levels > b.levels;
  });
}

std::string ImplausibleRecord(const uint8_t* bytes) {
  // The search covers the three letters and their terminator. A missing zero and an empty name are
  // both refused, while a shorter name such as "AB" passes.
  const void* end = std::memchr(bytes, '\0', kNameLength + 1);
  if (end == nullptr || end == bytes) return "its name is not printable text";
  for (const uint8_t* c = bytes; c != end; ++c) {
    if (*c < ' ' || *c > '~') return "its name is not printable text";
  }
  // Checking works on the raw bytes, since DecodeRecord would already have forced the values into
  // range.
  const int32_t levels = static_cast<int32_t>(platform::ReadLe32(bytes + 4));
  const int32_t diamonds = static_cast<int32_t>(platform::ReadLe32(bytes + 8));
  const int32_t count = static_cast<int32_t>(platform::ReadLe32(bytes + 12));
  if (levels < 0 || levels > kMostCount || diamonds < 0 || diamonds > kMostCount || count < 0 ||
      count > kRecordTreasures) {
    return "its counts are beyond what a game reaches";
  }
  // Only the slots in use are checked; whatever lies beyond the count does not condemn the record.
  for (int i = 0; i < count; ++i) {
    const int32_t id = static_cast<int32_t>(platform::ReadLe32(bytes + 16 + 4 * i));
    if (id < 1 || id > kRecordTreasures) return "it holds a treasure that does not exist";
  }
  return "";
}

RecordsRead LoadRecords(std::vector<ScoreRecord>& table) {
  RecordsRead result;
  std::string bytes;
  if (!platform::ReadSmallFile(platform::ReadPath(kRecordsFile), kMostRecordsFileBytes, &bytes, &result.reason)) {
    // A missing file is recognised by its message alone, so this depends on ReadSmallFile giving
    // the system's plain error text as the reason.
    const bool missing = result.reason == std::strerror(ENOENT);
    result.outcome = missing ? RecordsRead::Missing : RecordsRead::Unreadable;
    if (missing) result.reason.clear();
    return result;
  }
  // A file of 300 bytes holds three whole records; the other 12 bytes are ignored, as are records
  // beyond the table's size.
  const size_t whole = std::min(bytes.size() / kRecordBytes, table.size());
  const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.data());
  // All records are checked before the first is decoded, so a bad third record cannot leave two
  // new entries in the table.
  for (size_t i = 0; i < whole; ++i) {
    const std::string why = ImplausibleRecord(data + i * kRecordBytes);
    if (why.empty()) continue;
    result.outcome = RecordsRead::Damaged;
    result.reason = "record " + std::to_string(i + 1) + " is not plausible: " + why;
    return result;
  }
  for (size_t i = 0; i < whole; ++i) table[i] = DecodeRecord(data + i * kRecordBytes);
  SortTable(table);
  result.outcome = RecordsRead::Read;
  return result;
}

std::string KeepDamagedRecordsAside() {
  // Only the player's own copy moves; a shipped one is read-only data.
  const std::string damaged = platform::WritePath(kRecordsFile);
  if (platform::ReadPath(kRecordsFile) != damaged) return "";
  // Each damaged table is kept: a bound on the names tried, not on the tables.
  constexpr int kMostKeptTables = 1000;
  // The first try uses the plain name, the following ones add ".1" to ".999".
  for (int n = 0; n < kMostKeptTables; ++n) {
    const std::string name = std::string(kDamagedRecordsFile) + (n == 0 ? "" : "." + std::to_string(n));
    // A hard link never replaces an existing name, unlike rename.
    if (link(damaged.c_str(), platform::WritePath(name).c_str()) == 0) {
      unlink(damaged.c_str());  // the next save replaces it in any case: the copy is what counts
      return name;
    }
    // Only a name already taken is worth another try. Any other error, such as a missing file,
    // ends the search with nothing moved.
    if (errno != EEXIST) return "";
  }
  return "";
}

bool SaveRecords(const std::vector<ScoreRecord>& table, std::string* reason) {
  // Five entries make 480 bytes. The whole file is built in memory first and handed over in a
  // single call.
  std::vector<uint8_t> bytes(table.size() * kRecordBytes);
  for (size_t i = 0; i < table.size(); ++i) EncodeRecord(table[i], bytes.data() + i * kRecordBytes);
  return platform::ReplaceFile(platform::WritePath(kRecordsFile), bytes.data(), bytes.size(), reason);
}

}  // namespace quarn
