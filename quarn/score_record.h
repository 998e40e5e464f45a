// The player's result and the records table, with the "records.dat" reader and writer.
#pragma once

#include <cstdint>
#include <vector>

namespace quarn {

constexpr int kRecordTreasures = 20;   // treasure ids run 1..20
constexpr int kRecordsInTable = 5;
constexpr int kRecordBytes = 96;       // one record of "records.dat"
constexpr const char* kRecordsFile = "records.dat";

struct ScoreRecord {
  char name[4];           // three characters '0'..'9' or 'A'..'Z', then 0
  int32_t levels;         // levels finished
  int32_t diamonds;       // bonus diamond points
  int32_t treasureCount;  // used entries of `treasures`
  int32_t treasures[kRecordTreasures];
};
static_assert(sizeof(ScoreRecord) == kRecordBytes, "a record is 96 bytes on disk");

void ResetRecord(ScoreRecord& record);
ScoreRecord ResetRecordValue();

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

// Decodes one 96-byte little-endian record. The name is always terminated, whatever the file holds.
ScoreRecord DecodeRecord(const uint8_t* bytes);
// Encodes one record as its 96 little-endian bytes.
void EncodeRecord(const ScoreRecord& record, uint8_t* bytes);

// Overwrites the table's entries from "records.dat" when it opens; entries the file does not
// reach with a whole record stay as they were.
void LoadRecords(std::vector<ScoreRecord>& table);
// Writes the table's entries to "records.dat"; false (and nothing reported) when it cannot.
bool SaveRecords(const std::vector<ScoreRecord>& table);

}  // namespace quarn
