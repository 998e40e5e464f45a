// The player's result and the records table, with the "records.dat" reader and writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarn {

constexpr int kRecordTreasures = 20;   // treasure ids run 1..20
constexpr int kRecordsInTable = 5;
constexpr int kRecordBytes = 96;       // one record of "records.dat"
constexpr int kNameLength = 3;
constexpr int32_t kMostCount = 999;    // levels and diamonds read from the file are kept within 0..999
constexpr const char* kRecordsFile = "records.dat";
constexpr const char* kDamagedRecordsFile = "records.dat.damaged";  // a refused table, kept for its owner
constexpr size_t kMostRecordsFileBytes = 4096;  // five records are 480 bytes

struct ScoreRecord {
  char name[kNameLength + 1];  // three characters '0'..'9' or 'A'..'Z', then 0
  int32_t levels;         // levels finished
  int32_t diamonds;       // bonus diamond points
  int32_t treasureCount;  // used entries of `treasures`
  int32_t treasures[kRecordTreasures];
};
static_assert(sizeof(ScoreRecord) == kRecordBytes, "a record is 96 bytes on disk");

void ResetRecord(ScoreRecord& record);
ScoreRecord ResetRecordValue();

// The records as the game keeps them: the running game's result, the table, the row a new
// record took (-1: none) and whether the last save of the table failed.
struct Records {
  ScoreRecord current = ResetRecordValue();
  std::vector<ScoreRecord> table;
  int32_t newIndex = -1;
  bool unsaved = false;
};

// Adds a treasure id the record does not hold yet, while it holds fewer than 20.
void AddTreasure(ScoreRecord& record, int32_t id);

// The number of a record's treasure slots in use, whatever the file said (0..20).
int UsedTreasures(const ScoreRecord& record);

// Whether `result` beats any entry by treasures, then diamonds, then levels (all strictly).
bool QualifiesForTable(const std::vector<ScoreRecord>& table, const ScoreRecord& result);
// Bubbles `result` up the table from its last entry, ordering by treasures, then levels (ties
// to the newer record); the old last entry drops out. Returns the entry it landed in, or -1.
int InsertIntoTable(std::vector<ScoreRecord>& table, const ScoreRecord& result);

// Five records named "QEL" with all numbers 0.
std::vector<ScoreRecord> DefaultRecordsTable();

// Decodes one 96-byte little-endian record, never garbage: the name is terminated, and empty when
// it holds a character that is not printable; levels and diamonds are kept within 0..999, the
// treasure count within 0..20, and treasure ids outside 1..20 become 0.
ScoreRecord DecodeRecord(const uint8_t* bytes);
// Encodes one record as its 96 little-endian bytes.
void EncodeRecord(const ScoreRecord& record, uint8_t* bytes);

// Orders the table as insertions keep it (treasures, then levels, best first); equal entries keep
// their order.
void SortTable(std::vector<ScoreRecord>& table);
// Why a record read from the file cannot be one the game wrote ("" when it can): a name that is
// not printable text, or a count beyond what a game reaches.
std::string ImplausibleRecord(const uint8_t* bytes);

struct RecordsRead {
  enum Outcome { Missing, Read, Unreadable, Damaged } outcome = Missing;
  std::string reason;  // why the file was not used
};
// Overwrites the table's entries from "records.dat" (entries the file does not reach with a whole
// record stay as they were), then sorts it, so that a hand-made file cannot make an insertion drop
// a better entry. A file that cannot be read, or one holding a record that is not plausible,
// changes nothing: the table stays as it was.
RecordsRead LoadRecords(std::vector<ScoreRecord>& table);
// Moves a refused "records.dat" aside so that the next save does not destroy it: to
// "records.dat.damaged", or when that is taken to the first free "records.dat.damaged.N"; an
// existing file is never overwritten. The name it was kept under, "" when nothing moved.
std::string KeepDamagedRecordsAside();
// Writes the table's entries to "records.dat"; false, with `reason` (when given), when it cannot.
bool SaveRecords(const std::vector<ScoreRecord>& table, std::string* reason = nullptr);

}  // namespace quarn
